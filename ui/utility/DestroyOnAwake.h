#pragma once
// DestroyOnAwake: destroys its own object at once when it is created (not at the end of the frame).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace BrindleUtility {

class DestroyOnAwake : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<DestroyOnAwake>& r) { r.Base<engine::Behaviour>(); }
    void Awake() override { engine::DestroyImmediate(gameObject()); }
};

}  // namespace BrindleUtility
