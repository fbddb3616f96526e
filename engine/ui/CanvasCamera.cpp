/*
 * Decides which camera a canvas is seen through and uses it to convert points between world and
 * screen. The other functions all start from CanvasCameraOf; when it returns null, world and
 * screen coordinates are the same numbers. Nothing is cached here, so switching a camera off shows
 * in the next call.
 */
#include "engine/ui/CanvasCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace engine {

Camera* CanvasCameraOf(const Canvas& canvas) {
    const Canvas* root = canvas.rootCanvas();
    if (!root || root->renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = dynamic_cast<Camera*>(root->worldCamera.Get());
    // An unset or inactive world camera gives way to the main camera, which may itself be null.
    if (cam && cam->isActiveAndEnabled()) return cam;
    return Camera::main();
}

CanvasView CanvasViewOf(const Canvas& canvas) {
    CanvasView v;
    if (Camera* cam = CanvasCameraOf(canvas)) {
        v.throughCamera = true;
        v.pixelRect = cam->pixelRect();
        v.rotation = cam->transform()->rotation();
        const Canvas* root = canvas.rootCanvas();
        v.centre = cam->viewCentre() + v.rotation * Vector3::forward() * root->planeDistance;
        float h = v.pixelRect.height > 0 ? v.pixelRect.height : 1;
        // The orthographic size is half the view height: size 5 on 1000 pixels gives 2 * 5 / 1000
        // = 0.01 units.
        v.unitsPerPixel = 2 * cam->orthographicSize / h;
        return v;
    }
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    v.pixelRect = Rect{0, 0, w, h};
    v.centre = {w / 2, h / 2, 0};
    return v;
}

Vector2 CanvasWorldToScreen(const Canvas& canvas, Vector3 world) {
    if (Camera* cam = CanvasCameraOf(canvas)) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

Vector3 CanvasScreenToWorld(const Canvas& canvas, Vector2 screen) {
    if (Camera* cam = CanvasCameraOf(canvas)) {
        const Canvas* root = canvas.rootCanvas();
        return cam->ScreenToWorldPoint({screen.x, screen.y, root->planeDistance});
    }
    return {screen.x, screen.y, 0};
}

}  // namespace engine
