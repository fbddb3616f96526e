#pragma once
// BoardSizeFit: on the board camera; fits the view to the screen's shape when the camera is created (a
// tall screen, at least twice as high as wide, sees more of the world).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/world/Camera.h"

class BoardSizeFit : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> mainCamera;

    void Awake() override;

    static void Describe(engine::Reflect<BoardSizeFit>& r) {
        r.Base<engine::Behaviour>();
        r.Field("mainCamera", &BoardSizeFit::mainCamera);
    }
};
