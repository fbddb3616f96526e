/*
 * Turns an avatar reference into a sprite and hands it to a callback. A number goes to the
 * built-in atlas; a string goes through two in-memory maps and then an HTTP download, whose
 * decoded picture is stored in the map chosen by keep. The image setter builds on the same path,
 * showing the default picture until the answer comes.
 */
#include "client/services/AvatarManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/http/HttpManager.h"
#include "framework/json/JCollection.h"
#include "framework/json/JValue.h"
#include "framework/resources/UResources.h"
#include "ui/widgets/Atlas.h"

namespace GameClient {

std::map<std::string, std::shared_ptr<engine::Sprite>> AvatarManager::keepAvatars;
std::map<std::string, std::shared_ptr<engine::Sprite>> AvatarManager::cleanableAvatars;

namespace {

/// The picture of downloaded bytes (PNG, or SVG when it starts as markup); null when they are none.
std::shared_ptr<engine::Sprite> PictureOf(const std::vector<uint8_t>& bytes) {
    // Leading blanks are skipped so that indented markup is still recognised: for a newline, a
    // space and then "<svg", i stops at 2 on the '<' and the bytes are decoded as SVG. Empty or
    // all-blank data leaves i at the size and goes to the PNG decoder.
    size_t i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\n' || bytes[i] == '\r' || bytes[i] == '\t'))
        ++i;
    const bool markup = i < bytes.size() && bytes[i] == '<';
    std::string error;
    auto texture = engine::Texture2D::Decode(bytes, markup ? "svg" : "png", &error);
    if (!texture) return nullptr;
    return engine::Sprite::FromTexture(std::move(texture));  // whole texture, pivot at its centre
}

}  // namespace

std::shared_ptr<engine::Sprite> AvatarManager::BuiltIn(const std::string& name) {
    auto atlas = UResources::Load<TesselUI::Atlas>(kAtlas);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

std::shared_ptr<engine::Sprite> AvatarManager::DefaultAvatar() {
    return BuiltIn(kDefaultAvatar);
}

std::shared_ptr<engine::Sprite> AvatarManager::TryGetAvatar(const std::string& url) {
    if (auto it = keepAvatars.find(url); it != keepAvatars.end()) return it->second;
    if (auto it = cleanableAvatars.find(url); it != cleanableAvatars.end()) return it->second;
    return nullptr;
}

void AvatarManager::cleanAvatars() {
    // Dropping the last holder of a picture unloads its texture.
    cleanableAvatars.clear();
}

void AvatarManager::GetAvatar(const Tessel::Data::Json::JToken& urlOrNum, OnAvatar onDone, bool keep) {
    using namespace Tessel::Data::Json;
    // An absent reference has no kind at all (asking throws): it is one of the other values.
    const bool value = urlOrNum.Is<JValue>();
    if (value && urlOrNum.IsNumber()) {
        // The number's text is the sprite name, so 7 asks the atlas for "7".
        if (onDone) onDone(BuiltIn(urlOrNum.ToString()));
        return;
    }
    if (!value || !urlOrNum.IsString()) {
        // Only a token known to be a value, a collection or a null is turned into text; otherwise
        // the log line ends after the colon.
        const bool present = value || urlOrNum.Is<JCollection>() || urlOrNum.Is<JNull>();
        engine::Debug::LogError("参数只能是整数或url:" + (present ? urlOrNum.ToString() : std::string()));
        return;
    }
    // Held as a string of its own because the download callback needs the address after this call
    // has returned.
    const std::string url = urlOrNum.AsString();
    if (auto cached = TryGetAvatar(url)) {
        if (onDone) onDone(cached);
        return;
    }
    Tessel::Http::HttpManager::Get(
        url,
        [url, keep, onDone = std::move(onDone)](const std::optional<std::string>& error,
                                                const engine::WebRequest::Ptr& www) {
            // The test short-circuits, so the request is not dereferenced when it is null.
            std::shared_ptr<engine::Sprite> picture =
                error || !www ? nullptr : PictureOf(www->downloadHandler().data());
            // The default picture is not stored under the address, so a later request for it tries
            // the download again.
            if (!picture) {
                if (onDone) onDone(DefaultAvatar());
                return;
            }
            (keep ? keepAvatars : cleanableAvatars)[url] = picture;
            if (onDone) onDone(picture);
        },
        {}, 0);
}

void AvatarManager::SetAvatarForImage(engine::Image* image, const Tessel::Data::Json::JToken& urlOrNum,
                                      std::function<void()> onDone, bool keep) {
    (void)onDone;  // the game never calls it
    if (!image) return;
    // Must come before GetAvatar: a built-in or cached avatar is delivered inside that call, and
    // setting the default afterwards would overwrite it.
    image->sprite = DefaultAvatar();
    engine::Ref<engine::Image> target(image);
    GetAvatar(
        urlOrNum,
        [target](const std::shared_ptr<engine::Sprite>& avatar) {
            if (engine::Image* still = target.Get()) still->sprite = avatar;
        },
        keep);
}

}  // namespace GameClient
