#pragma once
// LineRenderer: a strip through `positions`, its width and colour running from the start values to the end
// values along its length. Positions are world points, or local points of the object when `useWorldSpace`
// is off. Widths are world units.

#include <vector>

#include "engine/world/Renderer2D.h"

namespace engine {

class LineRenderer : public Renderer2D {
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;

    static void Describe(Reflect<LineRenderer>& r);

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    /// Out-of-range indices are logged and ignored.
    void SetPosition(int index, Vector3 position);
    /// The point, or zero for an index out of range.
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }

    void Draw(const ViewProjection& view, RenderQueue& queue) const override;
};

}  // namespace engine
