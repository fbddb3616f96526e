#pragma once
// VegetationWind: the global wind colours "_Wind" and "_GrassWind" that vegetation shaders read, swinging
// with real time so a paused game still sways.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace Game {

class VegetationWind : public engine::Behaviour {
public:
    struct Vector4 {
        float x = 0, y = 0, z = 0, w = 0;
    };
    Vector4 Wind{0.85f, 0.075f, 0.4f, 0.5f};
    float WindFrequency = 0.75f;
    float GrassWindFrequency = 1.5f;

    static void Describe(engine::Reflect<VegetationWind>& r);

    void Start() override;
    void Update() override;
};

}  // namespace Game
