#pragma once
// SphereGizmos, CubeGizmos: drawing aids of scene editing; nothing at run time.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace BrindleUtility {

class SphereGizmos : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<SphereGizmos>& r) { r.Base<engine::Behaviour>(); }
};

class CubeGizmos : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<CubeGizmos>& r) { r.Base<engine::Behaviour>(); }
};

}  // namespace BrindleUtility
