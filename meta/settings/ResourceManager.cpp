/*
 * Swaps the pixels of listed textures for pictures decoded from raw resources. Awake starts one
 * coroutine that picks the folder from the screen height, then loads, decodes and replaces entry
 * by entry. The replacement happens inside the existing Texture2D object, so whoever shares that
 * object gets the new picture without being handed a new pointer.
 */
#include "meta/settings/ResourceManager.h"

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

std::string ResourceManager::Folder(int height) {
    // The limit is inclusive: a height of 699 gives "360p/", 700 gives an empty prefix.
    return height <= kSmallScreenHeight ? kSmallFolder : "";
}

void ResourceManager::Awake() {
    StartCoroutine("ReplaceTextures");
}

engine::Coroutine ResourceManager::ReplaceTextures() {
    const std::string folder = Folder(engine::Screen::height());
    // The list is copied: the task keeps no reference into this component across its waits.
    const std::vector<MyTexture> entries = ReplacementTextures;
    for (const MyTexture& entry : entries) {
        const std::string path = folder + entry.TextAssetPath;
        std::shared_ptr<engine::AssetRequest> request = engine::Resources::LoadAsync<engine::TextAsset>(path);
        while (!request->isDone()) co_await engine::NextFrame();
        std::shared_ptr<engine::TextAsset> raw = request->Get<engine::TextAsset>();
        std::string error;
        std::shared_ptr<engine::Texture2D> picture =
            raw ? engine::Texture2D::Decode(raw->bytes, "png", &error) : nullptr;
        if (!picture || !entry.TextureRef) {
            engine::Debug::LogWarning("ResourceManager: " + path + ": " + (raw ? error : "no such resource"));
        } else {
            // The texture keeps its name and path and takes the picture whole: a picture not drawn yet is
            // never rasterised only to be overwritten.
            engine::Texture2D& target = *entry.TextureRef;
            const uint64_t version = target.version;
            // Copies only the Asset part, giving the picture the target's identity; without it the
            // move below would replace that identity with the decoded picture's own.
            static_cast<engine::Asset&>(*picture) = static_cast<const engine::Asset&>(target);
            target = std::move(*picture);
            // The move brings the picture's own version along, so the old number is saved
            // beforehand and raised by one: a texture at version 4 ends at 5.
            target.version = version + 1;
        }
        // Spreads the decoding over frames; a skipped entry waits a frame as well.
        co_await engine::NextFrame();
    }
}

void MyTexture::Describe(engine::Reflect<MyTexture>& r) {
    r.Field("TextAssetPath", &MyTexture::TextAssetPath).Field("TextureRef", &MyTexture::TextureRef);
}

void ResourceManager::Describe(engine::Reflect<ResourceManager>& r) {
    r.Base<engine::Behaviour>();
    r.Field("ReplacementTextures", &ResourceManager::ReplacementTextures);
    r.Method("ReplaceTextures", &ResourceManager::ReplaceTextures);
}
