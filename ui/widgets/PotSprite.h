#pragma once
// PotSprite: one texture on a quad mesh in the world, 100 pixels per world unit, centred on its object,
// tinted by `Color`, drawn by an unlit sprite shader (opaque, or transparent with `Transparent`). The quad
// is rebuilt in every late step from its first frame on, so a direct change of `Color` shows next frame.

#include <memory>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/render/Material.h"

namespace Tessel {

class PotSprite : public engine::Behaviour {
public:
    engine::Color Color = engine::Color::white();

    static void Describe(engine::Reflect<PotSprite>& r);

    const std::shared_ptr<engine::Texture2D>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<engine::Texture2D> t);
    engine::Vector2 Size() const { return _size; }
    void SetSize(engine::Vector2 s);
    bool Transparent() const { return _transparent; }
    void SetTransparent(bool t);
    bool needUpdate() const { return _needUpdate; }

    /// Null before the object first became active.
    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }
    const std::shared_ptr<engine::Material>& material() const { return _material; }

    void Start() override;
    void LateUpdate() override;

    static const char* ShaderName(bool transparent);

private:
    std::shared_ptr<engine::Texture2D> _texture;
    engine::Vector2 _size{100, 100};
    bool _transparent = false;
    bool _needUpdate = false;
    std::shared_ptr<engine::Mesh> mesh_;
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> colors;
    std::shared_ptr<engine::Material> _material;
};

}  // namespace Tessel
