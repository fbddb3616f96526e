#pragma once
// ScaleToScreenSize: on its first frame, stretches the object's sprite over the main camera's whole view,
// to the screen's aspect ratio. Does nothing without a sprite renderer, a sprite or a main camera.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class ScaleToScreenSize : public engine::Behaviour {
public:
    void Start() override;

    static void Describe(engine::Reflect<ScaleToScreenSize>& r);
};
