/*
 * Stretches a sprite over the main camera's view once, at Start, scaling width and height
 * separately, so the picture's own proportions are not kept.
 */
#include "level-flow/ScaleToScreenSize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

void ScaleToScreenSize::Start() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    // Unit scale is what remains if a later check returns early.
    transform()->SetLocalScale({1, 1, 1});
    engine::Camera* camera = engine::Camera::main();
    if (!renderer->sprite || !camera) return;
    const engine::Vector2 size = renderer->sprite->bounds();
    const float screenHeight = static_cast<float>(engine::Screen::height());
    // An empty sprite or screen has no size to stretch to.
    if (size.x <= 0 || size.y <= 0 || screenHeight <= 0) return;
    // orthographicSize is half the view height. With 5 on a 1080 x 1920 screen the view is 5.625 x
    // 10, so a 2 x 4 sprite gets scales 2.8125 and 2.5.
    const float viewHeight = 2 * camera->orthographicSize;
    const float viewWidth = viewHeight / screenHeight * static_cast<float>(engine::Screen::width());
    transform()->SetLocalScale({viewWidth / size.x, viewHeight / size.y, 1});
}

void ScaleToScreenSize::Describe(engine::Reflect<ScaleToScreenSize>& r) {
    r.Base<engine::Behaviour>();
}
