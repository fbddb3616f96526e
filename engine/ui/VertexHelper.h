#pragma once
// VertexHelper: a UI graphic's mesh while it is being built, as vertices and triangles (three indices
// each). Mesh modifiers read it as a triangle stream (three vertices per triangle, in drawing order) and
// may replace it.

#include <vector>

#include "engine/ui/CanvasDraw.h"

namespace engine {

class VertexHelper {
public:
    VertexHelper() = default;
    /// A mesh holding `stream` as it stands: vertex i is stream entry i, triangles in order.
    explicit VertexHelper(const std::vector<UiVertex>& stream);

    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    void Clear();
    void AddVert(const UiVertex& v) { vertices_.push_back(v); }
    /// A triangle of three vertex indices; one naming a vertex that does not exist is not drawn.
    void AddTriangle(int a, int b, int c);
    /// Replaces `out` with the mesh as a triangle stream.
    void GetUIVertexStream(std::vector<UiVertex>& out) const;
    /// Adds the triangles of a stream (whole triangles only) as new vertices.
    void AddUIVertexTriangleStream(const std::vector<UiVertex>& stream);

private:
    std::vector<UiVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
