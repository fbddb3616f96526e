/*
 * Adds PKCS#7-style padding and ASCII key handling around CipherCore's DES. The byte overloads do
 * the work on raw cipher bytes; the text overloads wrap them in Base64, and the default forms
 * supply the built-in key and IV.
 */
#include "framework/security/DESUtil.h"

#include "framework/json/Utf8.h"
#include "framework/security/Base64.h"
#include "framework/security/Bytes.h"
#include "framework/security/CipherCore.h"
#include "framework/security/CryptoException.h"
#include "framework/security/DESKey.h"

namespace Tessel::Security {

// Turns each code point into one character, so key length counts characters, not UTF-8 bytes:
// "pässword" is 9 bytes but becomes the 8-byte "p?ssword". Keys that differ only in their
// non-ASCII characters become equal.
std::string DESUtil::Ascii(std::string_view text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        uint32_t cp = Data::Json::Utf8::Next(text, pos);
        out.push_back(cp < 0x80 ? static_cast<char>(cp) : '?');
    }
    return out;
}

std::vector<uint8_t> DESUtil::Encrypt(std::span<const uint8_t> bytes, std::string_view key,
                                      std::string_view iv) {
    // Always 1 to 8: 5 bytes get 3 more, and 8 bytes get a full extra block, so Decrypt always has
    // padding to remove.
    const size_t pad = 8 - bytes.size() % 8;
    // Fills the whole buffer with the pad value, then copies the data over the front, leaving the
    // padding at the end.
    std::vector<uint8_t> padded(bytes.size() + pad, static_cast<uint8_t>(pad));
    std::copy(bytes.begin(), bytes.end(), padded.begin());
    return CipherCore::DesCbcEncrypt(padded, BytesOf(Ascii(key)), BytesOf(Ascii(iv)));
}

std::vector<uint8_t> DESUtil::Decrypt(std::span<const uint8_t> bytes, std::string_view key,
                                      std::string_view iv) {
    // Empty input would pass the block check and give an empty plaintext, on which back() is
    // undefined.
    if (bytes.empty()) throw CryptoException("The cipher bytes are empty");
    std::vector<uint8_t> plain = CipherCore::DesCbcDecrypt(bytes, BytesOf(Ascii(key)), BytesOf(Ascii(iv)));
    const uint8_t pad = plain.back();
    bool good = pad >= 1 && pad <= 8;
    // A last byte of 3 requires the last three bytes to be 3. The index stays in range because the
    // plaintext holds at least one 8-byte block and pad is at most 8.
    for (size_t i = 0; good && i < pad; ++i) good = plain[plain.size() - 1 - i] == pad;
    if (!good) throw CryptoException("The padding is invalid");
    plain.resize(plain.size() - pad);
    return plain;
}

std::string DESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return Base64::Encode(Encrypt(BytesOf(text), key, iv));
}

std::string DESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
    // Empty text decodes to no bytes and so fails in the byte overload, not in the Base64 step.
    return Data::Json::Utf8::Sanitize(TextOf(Decrypt(Base64::Decode(text), key, iv)));
}

std::string DESUtil::DefaultEncrypt(std::string_view text) {
    return Encrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

std::string DESUtil::DefaultDecrypt(std::string_view text) {
    return Decrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

std::vector<uint8_t> DESUtil::DefaultEncrypt(std::span<const uint8_t> bytes) {
    // The span argument selects the byte overload, so the result is raw cipher bytes, not Base64.
    return Encrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}

std::vector<uint8_t> DESUtil::DefaultDecrypt(std::span<const uint8_t> bytes) {
    return Decrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}

}  // namespace Tessel::Security
