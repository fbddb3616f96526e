#pragma once
// DES in CBC mode with PKCS7 padding (always one to eight padding bytes). Keys and IVs are texts of 8
// characters whose ASCII bytes are used (a character outside ASCII counts as "?"). The text forms carry
// Base64; the byte forms carry raw cipher bytes. Errors are CryptoException: a key or IV of the wrong
// length, a weak or semi-weak key, text that is not Base64, cipher bytes that are not whole blocks, and bad
// padding.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::Security {

class DESUtil {
public:
    /// Base64 text of the cipher bytes of the UTF-8 of `text`.
    static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
    /// The UTF-8 text of the plaintext of the Base64 text `text`.
    static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);
    /// Raw cipher bytes.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes, std::string_view key,
                                        std::string_view iv);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes, std::string_view key,
                                        std::string_view iv);

    /// The same with the "DESKey" asset's key and IV.
    static std::string DefaultEncrypt(std::string_view text);
    static std::string DefaultDecrypt(std::string_view text);
    static std::vector<uint8_t> DefaultEncrypt(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> DefaultDecrypt(std::span<const uint8_t> bytes);

    /// The ASCII bytes of a key or IV text.
    static std::string Ascii(std::string_view text);
};

}  // namespace Tessel::Security
