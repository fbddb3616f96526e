#pragma once
// AvatarManager: player pictures for UI images. An avatar is named by a number (a built-in avatar: the sprite
// of that decimal name in the atlas "Avatars") or by a web address, downloaded once and kept in memory: for
// the whole run with `keep`, else until cleanAvatars. The built-in avatar "0" is the default picture. Main
// thread only; two requests for one address before the first download ends both download, the later picture
// stays.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/json/JToken.h"

namespace GameClient {

class AvatarManager {
public:
    static constexpr const char* kAtlas = "Avatars";
    static constexpr const char* kDefaultAvatar = "0";

    using OnAvatar = std::function<void(const std::shared_ptr<engine::Sprite>& avatar)>;

    /// Pictures kept for the whole run, and those cleanAvatars releases; both by address.
    static std::map<std::string, std::shared_ptr<engine::Sprite>> keepAvatars;
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cleanableAvatars;

    /// A number: the atlas sprite, at once. A string: the cached picture at once, else the download (the
    /// default avatar when it fails). Any other value is logged and `onDone` is never called.
    static void GetAvatar(const Tessel::Data::Json::JToken& urlOrNum, OnAvatar onDone, bool keep);
    /// Puts the default avatar into `image` at once, then the avatar when it arrives, if the image still
    /// exists. `onDone` is not called.
    static void SetAvatarForImage(engine::Image* image, const Tessel::Data::Json::JToken& urlOrNum,
                                  std::function<void()> onDone, bool keep);
    /// The cached picture of `url` (kept ones first), or null.
    static std::shared_ptr<engine::Sprite> TryGetAvatar(const std::string& url);
    /// Releases every cleanable picture; kept ones stay.
    static void cleanAvatars();
    /// The built-in avatar "0" (null without the atlas).
    static std::shared_ptr<engine::Sprite> DefaultAvatar();

private:
    static std::shared_ptr<engine::Sprite> BuiltIn(const std::string& name);
};

}  // namespace GameClient
