#pragma once
// Test components of the screen masks: each frame the hole becomes the square of side `radius` pixels
// centred on the pointer. QuadMaskTest moves the QuadMask on its own object, DarkHoleTest the last dark hole.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace Game {

class QuadMaskTest : public engine::Behaviour {
public:
    float radius = 50;
    static void Describe(engine::Reflect<QuadMaskTest>& r);
    void Update() override;
};

class DarkHoleTest : public engine::Behaviour {
public:
    float radius = 50;
    static void Describe(engine::Reflect<DarkHoleTest>& r);
    void Update() override;
};

}  // namespace Game
