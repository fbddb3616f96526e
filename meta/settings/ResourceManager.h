#pragma once
// Texture replacement: when created, the scene's ResourceManager replaces the pixels of each listed texture
// with the picture in a raw resource (PNG bytes), one entry a frame, from "360p/" + the entry's path on
// screens 699 pixels high or less. An entry whose resource is missing or no picture is logged and skipped.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"

/// One replacement: the raw resource below the resolution folder, and the texture it replaces.
struct MyTexture {
    std::string TextAssetPath;
    std::shared_ptr<engine::Texture2D> TextureRef;

    static void Describe(engine::Reflect<MyTexture>& r);
};

class ResourceManager : public engine::Behaviour {
public:
    static constexpr int kSmallScreenHeight = 699;
    static constexpr const char* kSmallFolder = "360p/";

    std::vector<MyTexture> ReplacementTextures;

    /// The folder prefix for a screen `height` pixels high: "" or "360p/".
    static std::string Folder(int height);
    engine::Coroutine ReplaceTextures();

    void Awake() override;
    static void Describe(engine::Reflect<ResourceManager>& r);
};
