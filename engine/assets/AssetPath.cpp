/*
 * Checks resource paths and turns them into file names. Join asks IsSafe first, so its empty
 * result means the path was refused.
 */
#include "engine/assets/AssetPath.h"

namespace engine {

bool AssetPath::IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    size_t start = 0;
    // The bound includes path.size(): "a/" then runs once more with start 2, finds an empty part
    // and is refused.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.size() - start : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // Unsigned, because UTF-8 bytes from 0x80 up would count as negative, and so as below 0x20,
    // where char is signed.
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f || c == '\\') return false;
    return true;
}

std::string AssetPath::LastPart(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string AssetPath::Join(const std::string& root, std::string_view path, std::string_view extension) {
    if (!IsSafe(path)) return {};
    std::string out = root;
    // An empty root gets no separator, which keeps the result relative.
    if (!out.empty() && out.back() != '/') out += '/';
    out += path;
    out += extension;
    return out;
}

}  // namespace engine
