#pragma once
// MD5 digests as 32 lower-case hexadecimal digits (stored-preference keys, patch checks).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Tessel::Security {

class MD5Util {
public:
    /// The digest of the UTF-8 bytes of `text`.
    static std::string GetMD5(std::string_view text);
    static std::string GetMD5(std::span<const uint8_t> bytes);
    /// The digest of the file's whole content; std::runtime_error when it cannot be read.
    static std::string GetMD5ForFile(const std::string& filePath);
    /// Character by character, ignoring ASCII letter case.
    static bool EqualIgnoreCase(std::string_view thiz, std::string_view other);
};

}  // namespace Tessel::Security
