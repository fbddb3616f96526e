#include "framework/localisation/UIUpdateUtil.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Tessel::Localization {

std::optional<std::string> UIUpdateUtil::GetResourcePath(const std::string& path, bool withExt) {
    constexpr int kMaxLevels = 100;
    constexpr std::string_view kSuffix = "Resources";
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');

    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = p.find('/', start);
        parts.push_back(p.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // parts.back() is the file; the folders above it are walked from the nearest one up.
    int found = -1;
    for (int k = static_cast<int>(parts.size()) - 2, level = 0; k >= 0 && level < kMaxLevels; --k, ++level) {
        const std::string& dir = parts[static_cast<size_t>(k)];
        if (dir.size() >= kSuffix.size() &&
            dir.compare(dir.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
            found = k;
            break;
        }
    }
    if (found < 0) return std::nullopt;

    std::string rest;
    for (size_t i = static_cast<size_t>(found) + 1; i < parts.size(); ++i)
        rest += (rest.empty() ? "" : "/") + parts[i];
    if (withExt) return rest;
    // Only the file's own name carries an extension; a dot in a folder name is kept.
    size_t nameStart = rest.rfind('/');
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    size_t dot = rest.rfind('.');
    if (dot != std::string::npos && dot >= nameStart) rest.erase(dot);
    return rest;
}

}  // namespace Tessel::Localization
