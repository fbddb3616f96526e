/*
 * Pads, enciphers and Base64-encodes on the way out, and undoes those steps in reverse order on
 * the way back. The text and byte overloads differ only in how they wrap the two shared helpers.
 */
#include "framework/security/AESUtil.h"

#include "framework/json/Utf8.h"
#include "framework/security/Base64.h"
#include "framework/security/Bytes.h"
#include "framework/security/CipherCore.h"
#include "framework/security/CryptoException.h"

namespace Tessel::Security {

namespace {

std::string EncryptToBase64(std::span<const uint8_t> data, std::string_view key, std::string_view iv) {
    std::vector<uint8_t> padded(data.begin(), data.end());
    // Rounds up to whole blocks: 20 bytes become (20 + 15) / 16 * 16 = 32, while 16 stay 16 and 0
    // stay 0, so no block is added to data that already fits.
    padded.resize((padded.size() + 15) / 16 * 16, 0);
    return Base64::Encode(CipherCore::AesCbcEncrypt(padded, BytesOf(key), BytesOf(iv)));
}

std::vector<uint8_t> DecryptFromBase64(std::string_view text, std::string_view key, std::string_view iv) {
    std::vector<uint8_t> cipher = Base64::Decode(text);
    std::vector<uint8_t> plain = CipherCore::AesCbcDecrypt(cipher, BytesOf(key), BytesOf(iv));
    while (!plain.empty() && plain.back() == 0) plain.pop_back();
    // Reached both when there were no cipher bytes and when the plaintext was all zeros, which
    // look alike once the zeros are stripped.
    if (plain.empty()) throw CryptoException("The cipher text holds no data");
    return plain;
}

}  // namespace

std::string AESUtil::Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return EncryptToBase64(BytesOf(data), key, iv);
}

std::vector<uint8_t> AESUtil::Encrypt(std::span<const uint8_t> data, std::string_view key,
                                      std::string_view iv) {
    std::string text = EncryptToBase64(data, key, iv);
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string AESUtil::Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
    // Sanitizing comes last, on the whole plaintext, so content that is not valid UTF-8 comes back
    // changed; the byte overload returns it as it was.
    return Data::Json::Utf8::Sanitize(TextOf(DecryptFromBase64(data, key, iv)));
}

std::vector<uint8_t> AESUtil::Decrypt(std::span<const uint8_t> data, std::string_view key,
                                      std::string_view iv) {
    return DecryptFromBase64(TextOf(data), key, iv);
}

}  // namespace Tessel::Security
