#pragma once
// Mask: clips the children of its object to its rect (rectangles only, as a clip rect on the screen).
// With `showMaskGraphic` false the graphic on the mask's own object is not drawn but still takes touches.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;

    static void Describe(Reflect<Mask>& r) {
        r.Base<Behaviour>();
        r.Field("showMaskGraphic", &Mask::showMaskGraphic);
    }
};

}  // namespace engine
