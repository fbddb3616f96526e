#pragma once
// Streaming assets: plain files shipped beside the game under Application::streamingAssetsPath()
// ("assets/StreamingAssets"), reached by file name with extension ("language.txt"). Names that would leave
// the folder are refused.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class StreamingAssets {
public:
    /// The file's path on disk, or empty for a name that would leave the folder.
    static std::string PathOf(const std::string& name);
    static bool Exists(const std::string& name);
    /// The whole file; none when it is missing or the name is refused.
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& name);
    static std::optional<std::string> ReadAllText(const std::string& name);
};

}  // namespace engine
