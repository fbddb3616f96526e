#pragma once
// A material: what a graphic or a renderer is drawn with, a shader, a main texture and named properties.
// Graphics share materials by pointer; a graphic without one draws with the default UI material. Properties
// are stored values: we have no shader programs, so only the ones the back ends know ("_Color", the main
// texture) change a picture; the rest (texture offsets, stencil numbers) are kept for whoever reads them.
// Materials load from "<path>.mat.json" (FORMAT.md).

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace engine {

class Material : public Asset {
public:
    /// A material of `shader`; a null shader draws as the default UI shader.
    explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

    std::shared_ptr<Shader> shader;
    std::shared_ptr<Texture2D> mainTexture;
    /// Neither saved with a scene or asset nor freed by an unload of unused assets.
    bool dontSaveOrUnload = false;

    /// True when this material draws the grey look.
    bool grey() const { return shader && shader->look() == Shader::Look::Grey; }
    /// False for shaders that draw without blending.
    bool blend() const { return !shader || shader->blend(); }

    /// Named properties; a missing one reads as zero (colours as white for "_Color").
    void SetColor(const std::string& property, Color c) { colors_[property] = c; }
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    float GetFloat(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vector2 offset) { offsets_[property] = offset; }
    Vector2 GetTextureOffset(const std::string& property) const;
    bool HasProperty(const std::string& property) const;
    /// The tint drawn with: "_Color", white when unset.
    Color color() const { return GetColor("_Color"); }

    /// The default material of UI graphics ("UI/Default"), one for the run.
    static const std::shared_ptr<Material>& DefaultUI();
    /// Registers the ".mat.json" loader (once).
    static void RegisterLoader();

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector2> offsets_;
};

}  // namespace engine
