#include "engine/world/ViewProjection.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace engine {

ViewProjection ViewProjection::Of(const Camera& camera, int queueHeight) {
    // The camera's mapping is affine: read it off the images of the origin and the three axes, so drawing
    // agrees exactly with WorldToScreenPoint.
    auto toQueue = [&](Vector3 world) {
        Vector3 s = camera.WorldToScreenPoint(world);
        return Vector2{s.x, static_cast<float>(queueHeight) - s.y};
    };
    Vector3 centre = camera.viewCentre();
    ViewProjection v;
    Vector2 c = toQueue(centre);
    v.ax = toQueue(centre + Vector3{1, 0, 0}) - c;
    v.ay = toQueue(centre + Vector3{0, 1, 0}) - c;
    v.az = toQueue(centre + Vector3{0, 0, 1}) - c;
    v.origin = c - v.ax * centre.x - v.ay * centre.y - v.az * centre.z;
    Rect pr = camera.pixelRect();
    v.bounds = ClipRect{pr.x, static_cast<float>(queueHeight) - (pr.y + pr.height), pr.width, pr.height};
    return v;
}

ViewProjection ViewProjection::Through(const Transform& transform) const {
    Vector3 o = transform.TransformPoint({0, 0, 0});
    Vector3 ex = transform.TransformPoint({1, 0, 0}) - o;
    Vector3 ey = transform.TransformPoint({0, 1, 0}) - o;
    Vector3 ez = transform.TransformPoint({0, 0, 1}) - o;
    auto linear = [&](Vector3 d) { return ax * d.x + ay * d.y + az * d.z; };
    ViewProjection v;
    v.origin = Project(o);
    v.ax = linear(ex);
    v.ay = linear(ey);
    v.az = linear(ez);
    v.bounds = bounds;
    return v;
}

bool ViewProjection::Overlaps(Vector2 min, Vector2 max) const {
    return max.x >= bounds.x && min.x <= bounds.x + bounds.width && max.y >= bounds.y &&
           min.y <= bounds.y + bounds.height;
}

}  // namespace engine
