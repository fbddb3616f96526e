#pragma once
// The one place where camera canvases meet the world camera: which camera a canvas draws through and how
// its points map to the screen. Overlay canvases (and camera canvases with no camera) map world = screen.

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;

struct CanvasView {
    bool throughCamera = false;
    Vector3 centre;           // world point at the middle of the view
    Quaternion rotation;      // the camera's rotation
    float unitsPerPixel = 1;  // world units per screen pixel
    Rect pixelRect;           // the part of the screen the canvas covers, origin bottom left
};

/// How `canvas` (a root camera canvas or an overlay) is seen.
CanvasView CanvasViewOf(const Canvas& canvas);
/// The camera `canvas` draws through, or null (an overlay, or no camera at all).
Camera* CanvasCameraOf(const Canvas& canvas);
/// World point to screen pixels, origin bottom left.
Vector2 CanvasWorldToScreen(const Canvas& canvas, Vector3 world);
/// Screen pixels to the world point on the canvas plane.
Vector3 CanvasScreenToWorld(const Canvas& canvas, Vector2 screen);

}  // namespace engine
