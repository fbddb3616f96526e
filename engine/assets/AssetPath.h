#pragma once
// Resource paths: "/"-separated, without extension, exactly as the game writes them ("Effects/Cookie
// Explosion (Blue)"). Paths can come from downloaded content, so every file lookup checks them first: no
// empty, "." or ".." part, no leading "/", no backslash or control character.

#include <string>
#include <string_view>

namespace engine {

struct AssetPath {
    /// True when `path` stays inside the folder it is looked up in.
    static bool IsSafe(std::string_view path);
    /// The last "/"-separated part ("blue" for "Prefabs/Cookies/blue").
    static std::string LastPart(std::string_view path);
    /// `root` + "/" + `path` + `extension`, or empty when `path` is not safe.
    static std::string Join(const std::string& root, std::string_view path, std::string_view extension = {});
};

}  // namespace engine
