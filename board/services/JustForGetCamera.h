#pragma once
// JustForGetCamera: the Play scene's holder of the board camera, the UI canvas and the two screen masks.
// Every field is set in the scene's data, never by code. The board shakes the camera and places flying
// rewards through it; the booster bar and the rainbow combos show the masks.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "framework/Singleton.h"

class JustForGetCamera : public Singleton<JustForGetCamera> {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Canvas> uiCanvas;
    engine::Ref<engine::GameObject> propMask;     // shown while an in-level booster is armed
    engine::Ref<engine::GameObject> ThunderMask;  // shown while a rainbow's lightning changes pieces

    static void Describe(engine::Reflect<JustForGetCamera>& r) {
        r.Base<engine::Behaviour>();
        r.Field("mainCamera", &JustForGetCamera::mainCamera).Field("uiCanvas", &JustForGetCamera::uiCanvas);
        r.Field("propMask", &JustForGetCamera::propMask).Field("ThunderMask", &JustForGetCamera::ThunderMask);
    }
};
