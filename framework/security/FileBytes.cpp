#include "framework/security/FileBytes.h"

#include <stdexcept>
#include <string_view>

#include "engine/platform/Files.h"

namespace Tessel::Security {

std::vector<uint8_t> FileBytes::Read(const std::string& path) {
    auto bytes = engine::Files::ReadAllBytes(path);
    if (!bytes) throw std::runtime_error("Cannot read " + path);
    return std::move(*bytes);
}

std::string FileBytes::ReadText(const std::string& path) {
    auto text = engine::Files::ReadAllText(path);
    if (!text) throw std::runtime_error("Cannot read " + path);
    return std::move(*text);
}

void FileBytes::Write(const std::string& path, std::span<const uint8_t> bytes) {
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto result = engine::Files::WriteFileAtomic(path, view); !result)
        throw std::runtime_error("Cannot write " + path + ": " + result.error);
}

}  // namespace Tessel::Security
