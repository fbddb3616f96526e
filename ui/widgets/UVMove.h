#pragma once
// UVMove: scrolls the texture of a renderer's material by `Speed` per second of game time. The offset is a
// stored material value (our back ends do not wrap textures); with `SharedMaterial` every user of the
// material sees it, else the renderer's own copy of the material gets it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/world/Renderer2D.h"

namespace TesselUI {

class UVMove : public engine::Behaviour {
public:
    engine::Vector2 Speed{0, 0};
    std::string PropertyName = "_MainTex";
    engine::Ref<engine::Renderer2D> Renderer;
    bool SharedMaterial = true;
    engine::Vector2 _offset{0, 0};

    static void Describe(engine::Reflect<UVMove>& r);

    void Awake() override;
    void Update() override;
};

}  // namespace TesselUI
