#pragma once
// RectMask2D: clips the children of its object to its rect, without a graphic of its own.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class RectMask2D : public Behaviour {
public:
    static void Describe(Reflect<RectMask2D>& r) { r.Base<Behaviour>(); }
};

}  // namespace engine
