#pragma once
// File forms of AESUtil. Both forms leave Base64 text in the file.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::Security {

class AESFileUtil {
public:
    /// Writes AESUtil::Encrypt(text) as the file's text.
    static void WriteAllText(const std::string& path, std::string_view text, std::string_view key,
                             std::string_view iv);
    static std::string ReadAllText(const std::string& path, std::string_view key, std::string_view iv);
    /// Writes AESUtil::Encrypt(bytes): the Base64 text, not raw cipher bytes.
    static void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, std::string_view key,
                              std::string_view iv);
    static std::vector<uint8_t> ReadAllBytes(const std::string& path, std::string_view key,
                                             std::string_view iv);
};

}  // namespace Tessel::Security
