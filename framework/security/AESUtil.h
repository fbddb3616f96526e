#pragma once
// AES (128-bit blocks) in CBC mode with zero padding. Keys and IVs are texts whose UTF-8 bytes are used:
// a key of 16, 24 or 32 bytes, an IV of 16. Plaintexts are padded with zero bytes to whole blocks (an
// empty one gives no cipher bytes at all), and every trailing zero byte is dropped after deciphering, so a
// plaintext may not end in NUL characters. Errors are CryptoException: a bad key or IV, text that is not
// Base64, cipher bytes that are not whole blocks, and a plaintext that is empty or only zero bytes. A wrong
// key does not fail: it deciphers to garbage.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::Security {

class AESUtil {
public:
    /// Base64 text of the cipher bytes of the UTF-8 of `data`.
    static std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
    /// The bytes of the Base64 text (not the raw cipher bytes) of the cipher bytes of `data`.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> data, std::string_view key,
                                        std::string_view iv);
    /// The UTF-8 text of the plaintext of the Base64 text `data` (broken sequences become U+FFFD).
    static std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);
    /// The plaintext bytes of the Base64 text held in `data`.
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> data, std::string_view key,
                                        std::string_view iv);
};

}  // namespace Tessel::Security
