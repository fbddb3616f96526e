#pragma once
// The mapping from world points to render-queue pixels (origin top left, y down) of one camera, as a plain
// affine map so renderers can project many vertices cheaply.

#include "engine/core/Math.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class Camera;
class Transform;

struct ViewProjection {
    Vector2 origin, ax, ay, az;  // queue = origin + ax * x + ay * y + az * z
    ClipRect bounds;             // the camera's part of the queue

    Vector2 Project(Vector3 world) const { return origin + ax * world.x + ay * world.y + az * world.z; }
    /// The camera's mapping into a queue `queueHeight` pixels tall (the Screen's size).
    static ViewProjection Of(const Camera& camera, int queueHeight);
    /// The same mapping applied after `transform`: local points of that object to queue pixels.
    ViewProjection Through(const Transform& transform) const;
    /// Whether a queue-space box overlaps the camera's part of the queue.
    bool Overlaps(Vector2 min, Vector2 max) const;
};

}  // namespace engine
