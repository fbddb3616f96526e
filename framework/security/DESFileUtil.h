#pragma once
// File forms of DESUtil. The text forms leave Base64 text in the file; the byte forms raw cipher bytes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::Security {

class DESFileUtil {
public:
    static void WriteAllText(const std::string& path, std::string_view text, std::string_view key,
                             std::string_view iv);
    static std::string ReadAllText(const std::string& path, std::string_view key, std::string_view iv);
    static void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, std::string_view key,
                              std::string_view iv);
    static std::vector<uint8_t> ReadAllBytes(const std::string& path, std::string_view key,
                                             std::string_view iv);

    /// The text forms with the "DESKey" asset's key and IV.
    static void DefaultWrite(const std::string& path, std::string_view text);
    static std::string DefaultRead(const std::string& path);
    /// Reads the plain text of `path` and writes its Base64 DES text to `target`.
    static void DefaultEncrypt(const std::string& path, const std::string& target);
    /// Reads the Base64 DES text of `path` and writes the plain text to `target`.
    static void DefaultDecrypt(const std::string& path, const std::string& target);
};

}  // namespace Tessel::Security
