#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on its object through the camera, each vertex's colour
// (white without colours) times the material's "_Color", textured with the material's main texture. A
// material whose shader does not blend ("Unlit/Sprite/Opaque") is drawn without blending. Triangles with an
// index that names no vertex are skipped.

#include <memory>

#include "engine/render/Material.h"
#include "engine/world/Renderer2D.h"

namespace engine {

class MeshRenderer : public Renderer2D {
public:
    /// Shared with every renderer given the same material; null draws untextured white.
    std::shared_ptr<Material> sharedMaterial;

    static void Describe(Reflect<MeshRenderer>& r);

    /// This renderer's own copy of `sharedMaterial`, made on the first call; then `sharedMaterial` is it.
    Material* material();

    void Draw(const ViewProjection& view, RenderQueue& queue) const override;

private:
    bool ownMaterial_ = false;
};

}  // namespace engine
