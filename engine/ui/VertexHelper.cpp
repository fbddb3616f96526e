/*
 * Converts between an indexed mesh and a flat triangle stream, which repeats shared vertices: a
 * quad of 4 vertices and 6 indices becomes 6 entries, and reading them back gives 6 separate
 * vertices.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

VertexHelper::VertexHelper(const std::vector<UiVertex>& stream) {
    AddUIVertexTriangleStream(stream);
}

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::GetUIVertexStream(std::vector<UiVertex>& out) const {
    out.clear();
    out.reserve(indices_.size());
    auto n = static_cast<int>(vertices_.size());
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        int a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        // AddTriangle accepts any index, so triangles naming a missing vertex are dropped here.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        for (int k : {a, b, c}) out.push_back(vertices_[static_cast<size_t>(k)]);
    }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UiVertex>& stream) {
    // Of 8 entries, 6 are used and the last 2 ignored.
    size_t whole = stream.size() - stream.size() % 3;
    for (size_t i = 0; i < whole; ++i) {
        indices_.push_back(static_cast<int>(vertices_.size()));
        vertices_.push_back(stream[i]);
    }
}

}  // namespace engine
