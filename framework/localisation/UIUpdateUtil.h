#pragma once
// Turns a project file path into a resource path, for content tools.

#include <optional>
#include <string>

namespace Tessel::Localization {

class UIUpdateUtil {
public:
    /// The part of `path` below its nearest folder whose name ends with "Resources"
    /// ("Assets/Resources/UI/x.png" gives "UI/x.png", or "UI/x" without `withExt`); none when no such folder
    /// lies above the file.
    /// "\" counts as "/". Without `withExt` a name without any "." stays as it is.
    static std::optional<std::string> GetResourcePath(const std::string& path, bool withExt);
};

}  // namespace Tessel::Localization
