/*
 * Start creates the material and mesh and attaches them to the object's renderer and filter,
 * adding those components when absent. The setters store a value and raise _needUpdate, and
 * LateUpdate writes the stored state into the mesh and material.
 */
#include "ui/widgets/PotSprite.h"

#include "engine/core/GameObject.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"

namespace Tessel {

using namespace engine;

void PotSprite::Describe(Reflect<PotSprite>& r) {
    r.Base<Behaviour>();
    r.Field("Color", &PotSprite::Color)
        .Field("_texture", &PotSprite::_texture)
        .Field("_size", &PotSprite::_size)
        .Field("_transparent", &PotSprite::_transparent);
}

const char* PotSprite::ShaderName(bool transparent) {
    return transparent ? "Unlit/Sprite/Transparent" : "Unlit/Sprite/Opaque";
}

void PotSprite::SetTexture(std::shared_ptr<Texture2D> t) {
    // An unchanged value returns early and leaves _needUpdate as it was.
    if (t == _texture) return;
    _texture = std::move(t);
    _needUpdate = true;
}

void PotSprite::SetSize(Vector2 s) {
    if (s == _size) return;
    _size = s;
    _needUpdate = true;
}

void PotSprite::SetTransparent(bool t) {
    if (t == _transparent) return;
    _transparent = t;
    _needUpdate = true;
}

void PotSprite::Start() {
    _material = std::make_shared<Material>(Shader::Find(ShaderName(_transparent)));
    _material->name = "PotSprite";
    auto* renderer = gameObject()->GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = _material;
    auto* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
    mesh_ = std::make_shared<Mesh>();
    filter->SetMesh(mesh_);
    SetSize(_size);
    vertices.assign(4, Vector3{});
    // Both triangles share the diagonal from vertex 0 to vertex 2. These indices and the uv list
    // rely on the corner order bottom-left, top-left, top-right, bottom-right that LateUpdate
    // writes.
    triangles = {0, 1, 2, 2, 3, 0};
    uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    colors.assign(4, Color);
    _needUpdate = true;
}

void PotSprite::LateUpdate() {
    // Start creates the material before the mesh, so a non-null mesh_ also means _material can be
    // used below.
    if (!_needUpdate || !mesh_) return;
    float w = _size.x * 0.01f, h = _size.y * 0.01f;
    vertices = {{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}};
    colors.assign(4, Color);
    mesh_->SetVertices(vertices);
    mesh_->SetTriangles(triangles);
    mesh_->SetUVs(uv);
    mesh_->SetColors(colors);
    // The shader is looked up again because SetTransparent may have changed the choice since
    // Start.
    _material->shader = Shader::Find(ShaderName(_transparent));
    _material->mainTexture = _texture;
}

}  // namespace Tessel
