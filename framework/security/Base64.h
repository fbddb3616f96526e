#pragma once
// Standard Base64 (RFC 4648: "+" and "/", "=" padding, no line breaks).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::Security {

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    /// Blanks and line breaks are skipped; anything else that is not Base64 (a bad character, missing or
    /// misplaced padding, a cut text) fails with CryptoException.
    static std::vector<uint8_t> Decode(std::string_view text);
};

}  // namespace Tessel::Security
