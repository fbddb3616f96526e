/*
 * Reads whole files from the streaming assets folder; each call resolves the name through PathOf,
 * and an empty path counts as no such file.
 */
#include "engine/assets/StreamingAssets.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetPath.h"
#include "engine/core/Application.h"

namespace engine {

std::string StreamingAssets::PathOf(const std::string& name) {
    return AssetPath::Join(Application::streamingAssetsPath(), name);
}

bool StreamingAssets::Exists(const std::string& name) {
    std::string path = PathOf(name);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::optional<std::vector<uint8_t>> StreamingAssets::ReadAllBytes(const std::string& name) {
    if (!Exists(name)) return std::nullopt;
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in) return std::nullopt;
    // istreambuf_iterator takes the raw bytes, whitespace included; an empty file gives an empty
    // vector, not nullopt.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> StreamingAssets::ReadAllText(const std::string& name) {
    auto bytes = ReadAllBytes(name);
    if (!bytes) return std::nullopt;
    // The bytes are copied unchanged, with no decoding or line-ending conversion.
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
