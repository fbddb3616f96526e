#pragma once
// Raw CBC block ciphers on byte keys, without padding: the layer under AESUtil and DESUtil (which turn
// texts into keys and add their padding). Every call sets up its own cipher.

#include <cstdint>
#include <span>
#include <vector>

namespace Tessel::Security {

class CipherCore {
public:
    /// AES with a 16, 24 or 32-byte key and a 16-byte IV; `data` a whole number of 16-byte blocks.
    static std::vector<uint8_t> AesCbcEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                              std::span<const uint8_t> iv);
    static std::vector<uint8_t> AesCbcDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                              std::span<const uint8_t> iv);
    /// DES with an 8-byte key (weak and semi-weak keys are refused) and an 8-byte IV; `data` a whole
    /// number of 8-byte blocks.
    static std::vector<uint8_t> DesCbcEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                              std::span<const uint8_t> iv);
    static std::vector<uint8_t> DesCbcDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                              std::span<const uint8_t> iv);
};

}  // namespace Tessel::Security
