#include "meta/settings/ResourceManager.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "framework/resources/UResources.h"

void MyTexture::Describe(engine::Reflect<MyTexture>& r) {
    r.Field("TextAssetPath", &MyTexture::TextAssetPath).Field("TextureRef", &MyTexture::TextureRef);
}

std::string ResourceManager::Prefix() {
    return engine::Screen::height() <= kSmallScreen ? kSmallFolder : "";
}

bool ResourceManager::Replace(engine::Texture2D& texture, const std::vector<uint8_t>& bytes,
                              std::string* error) {
    std::shared_ptr<engine::Texture2D> picture = engine::Texture2D::Decode(bytes, "png", error);
    if (!picture) return false;
    // A vector picture not drawn yet is drawn now, at its own size, so it cannot later overwrite this one.
    texture.MutablePixels();
    texture.width = picture->width;
    texture.height = picture->height;
    texture.MutablePixels() = picture->Pixels();
    ++texture.version;
    return true;
}

void ResourceManager::FitWholeSprite(const engine::Texture2D& texture, int oldWidth, int oldHeight) {
    if (texture.path.empty()) return;
    std::shared_ptr<engine::Sprite> sprite;
    try {
        sprite = UResources::Load<engine::Sprite>(texture.path);
    } catch (const ResourceTypeException&) {
        return;
    }
    // A sprite that showed the whole picture shows the whole new one (a smaller picture keeps its place).
    if (!sprite || sprite->texture.get() != &texture) return;
    const engine::Rect& r = sprite->rect;
    if (r.x != 0 || r.y != 0 || r.width != static_cast<float>(oldWidth) ||
        r.height != static_cast<float>(oldHeight))
        return;
    sprite->rect = engine::Rect{0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
}

void ResourceManager::Awake() {
    StartCoroutine("LoadTextures");
}

void ResourceManager::StartLoad(size_t index) {
    auto pending = std::make_shared<Pending>();
    pending->path = Prefix() + ReplacementTextures[index].TextAssetPath;
    pending_ = pending;
    UResources::LoadAsync<engine::TextAsset>(pending->path,
                                             [pending](std::shared_ptr<engine::TextAsset> asset) {
                                                 pending->asset = std::move(asset);
                                                 pending->done = true;
                                             });
}

bool ResourceManager::PutLoaded(size_t index) {
    std::string error = "no such resource";
    const std::shared_ptr<engine::Texture2D>& texture = ReplacementTextures[index].TextureRef;
    const int oldWidth = texture ? texture->width : 0, oldHeight = texture ? texture->height : 0;
    if (!pending_->asset || !texture || !Replace(*texture, pending_->asset->bytes, &error)) {
        engine::Debug::LogWarning("ResourceManager: " + pending_->path + " replaces nothing: " + error);
        return false;
    }
    FitWholeSprite(*texture, oldWidth, oldHeight);
    return true;
}

// Only plain values live across the waits; the load's state is the component's own.
engine::Coroutine ResourceManager::LoadTextures() {
    for (size_t i = 0; i < ReplacementTextures.size(); ++i) {
        StartLoad(i);
        co_await engine::WaitUntil([this] { return pending_->done; });
        if (!PutLoaded(i)) co_return;
        co_await engine::NextFrame();
    }
}

void ResourceManager::Describe(engine::Reflect<ResourceManager>& r) {
    r.Base<engine::Behaviour>();
    r.Field("ReplacementTextures", &ResourceManager::ReplacementTextures);
    r.Method("LoadTextures", &ResourceManager::LoadTextures);
}
