#pragma once
// A material: what a graphic is drawn with, a shader and a name. Graphics share materials by pointer; a
// graphic without one draws with the default UI material.

#include <memory>
#include <string>

#include "engine/render/Shader.h"

namespace engine {

class Material {
public:
    /// A material of `shader`; a null shader draws as the default UI shader.
    explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

    std::shared_ptr<Shader> shader;
    std::string name;
    /// Neither saved with a scene or asset nor freed by an unload of unused assets.
    bool dontSaveOrUnload = false;

    /// True when this material draws the grey look.
    bool grey() const { return shader && shader->look() == Shader::Look::Grey; }

    /// The default material of UI graphics ("UI/Default"), one for the run.
    static const std::shared_ptr<Material>& DefaultUI();
};

}  // namespace engine
