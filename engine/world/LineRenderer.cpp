/*
 * Turns a list of points into a band of triangles and queues it as one command. Draw brings the
 * points to world space, measures the length along them, offsets each point to both sides by half
 * the width there and joins neighbours with triangles. The accessors check indices against the
 * current count, so SetPositionCount has to make room before SetPosition can fill it.
 */
#include "engine/world/LineRenderer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::Describe(Reflect<LineRenderer>& r) {
    TypeRegistry::Register<Renderer2D>("Renderer2D");
    r.Base<Renderer2D>();
    r.Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::SetPositionCount(int count) {
    positions.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Write(LogLevel::Error, "LineRenderer.SetPosition: index " + std::to_string(index) +
                                        " outside 0.." + std::to_string(positionCount() - 1));
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::Draw(const ViewProjection& view, RenderQueue& queue) const {
    size_t n = positions.size();
    if (n < 2) return;
    std::vector<Vector3> world(n);
    for (size_t i = 0; i < n; ++i)
        world[i] = useWorldSpace ? positions[i] : transform()->TransformPoint(positions[i]);

    // Width and colour follow the distance along the line (the point index when it has no length).
    std::vector<float> along(n, 0);
    // Running length in the xy plane; z is ignored. Points at x 0, 3 and 4 give 0, 3 and 4, which
    // the next loop divides by 4 to get 0, 0.75 and 1.
    for (size_t i = 1; i < n; ++i) {
        Vector2 d = Vector2(world[i]) - Vector2(world[i - 1]);
        along[i] = along[i - 1] + d.magnitude();
    }
    float total = along[n - 1];
    for (size_t i = 0; i < n; ++i)
        along[i] = total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);

    std::vector<RenderVertex> left(n), right(n);
    // Stands in until a point yields a direction, as when the first points coincide.
    Vector2 normal{0, 1};
    for (size_t i = 0; i < n; ++i) {
        Vector2 prev = i > 0 ? (Vector2(world[i]) - Vector2(world[i - 1])).normalized() : Vector2{};
        Vector2 next = i + 1 < n ? (Vector2(world[i + 1]) - Vector2(world[i])).normalized() : Vector2{};
        // The sum of the two unit directions bisects the corner; an end point has just one of
        // them. A line that turns straight back sums to zero and keeps the previous normal.
        Vector2 dir = (prev + next).normalized();
        if (dir.sqrMagnitude() > 0) normal = {-dir.y, dir.x};  // else keep the last one (repeated points)
        float half = Mathf::LerpUnclamped(startWidth, endWidth, along[i]) * 0.5f;
        Color c = Color::Lerp(startColor, endColor, along[i]);
        Vector3 off{normal.x * half, normal.y * half, 0};
        left[i] = {view.Project(world[i] + off), {along[i], 0}, c};
        right[i] = {view.Project(world[i] - off), {along[i], 1}, c};
    }
    DrawTriangles tri;
    tri.vertices.reserve((n - 1) * 6);
    // Two triangles per segment, sharing the diagonal from left[i] to right[i + 1].
    for (size_t i = 0; i + 1 < n; ++i)
        tri.vertices.insert(tri.vertices.end(),
                            {left[i], left[i + 1], right[i + 1], left[i], right[i + 1], right[i]});
    RenderCommand cmd;
    cmd.triangles = std::move(tri);
    queue.commands.push_back(std::move(cmd));
}

}  // namespace engine
