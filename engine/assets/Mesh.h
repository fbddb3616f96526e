#pragma once
// Mesh: vertex positions, triangles (three indices each), texture coordinates (0..1, origin at the bottom
// left) and vertex colours, as world renderers draw them. Texture coordinates and colours are either empty
// or one per vertex. Meshes come from "<path>.mesh.json" files or are built by components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Mesh : public Asset {
public:
    /// Most vertices a mesh file may hold.
    static constexpr size_t kMaxVertices = 65535;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void SetVertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
    /// Indices that do not name a vertex, and a count that is not a multiple of three, drop the triangles
    /// they spoil when drawing; they are kept as given.
    void SetTriangles(std::vector<int> t) { triangles_ = std::move(t); }
    void SetUVs(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    void SetColors(std::vector<Color> c) { colors_ = std::move(c); }
    /// Empties every list.
    void Clear();

    /// Reads the mesh file format (FORMAT.md); null with `*error` set when the text is not a sound mesh.
    static std::shared_ptr<Mesh> Parse(std::string_view text, std::string* error);

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
};

}  // namespace engine
