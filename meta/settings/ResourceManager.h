#pragma once
// Replaces the pixels of listed textures with pictures kept as raw resources (PNG bytes), when the scene
// starts: one at a time, a frame apart, from "360p/" on screens 699 pixels high or less. A missing or
// unreadable resource ends the replacement there (logged); the texture keeps its picture.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"

/// One replacement: the raw resource (below the resolution folder) and the texture it goes into.
struct MyTexture {
    std::string TextAssetPath;
    std::shared_ptr<engine::Texture2D> TextureRef;
    static void Describe(engine::Reflect<MyTexture>& r);
};

class ResourceManager : public engine::Behaviour {
public:
    /// Screens up to this height take the reduced pictures.
    static constexpr int kSmallScreen = 699;
    static constexpr const char* kSmallFolder = "360p/";

    std::vector<MyTexture> ReplacementTextures;

    /// The folder prefix for the current screen: empty, or "360p/".
    static std::string Prefix();
    /// Puts the picture of `bytes` into `texture` (its size and pixels); false, leaving it, when the bytes
    /// are no picture.
    static bool Replace(engine::Texture2D& texture, const std::vector<uint8_t>& bytes, std::string* error);

    /// The replacement task, started by name when the object is created.
    engine::Coroutine LoadTextures();

    void Awake() override;
    static void Describe(engine::Reflect<ResourceManager>& r);

private:
    struct Pending {
        std::string path;
        std::shared_ptr<engine::TextAsset> asset;
        bool done = false;
    };
    /// Starts loading entry `index`'s raw resource into pending_.
    void StartLoad(size_t index);
    /// Puts the loaded picture into entry `index`'s texture; false (logged) when there is none to put.
    bool PutLoaded(size_t index);
    /// The sprite of the texture's own path, when it showed the whole old picture, shows the whole new one.
    static void FitWholeSprite(const engine::Texture2D& texture, int oldWidth, int oldHeight);

    std::shared_ptr<Pending> pending_;
};
