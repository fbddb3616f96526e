#pragma once
// Shaders by name. We have no programmable pipeline: a shader names one of the looks the back ends know how
// to draw. The built-in "UI/Default" draws texture x colour; "UI/Default-Grey" draws the luminance of
// texture x colour; "Unlit/Sprite/Transparent" and "Unlit/Sprite/Opaque" draw world meshes, the opaque one
// without blending. Content may register more names for these looks; tests may take one away to see how
// its users cope. Global colours are stored values that scene components set for shaders to read.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Shader {
public:
    enum class Look { Normal, Grey };

    Shader(std::string name, Look look, bool blend = true)
        : name_(std::move(name)), look_(look), blend_(blend) {}

    const std::string& name() const { return name_; }
    Look look() const { return look_; }
    /// False: drawn over what lies below, alpha ignored.
    bool blend() const { return blend_; }

    static void SetGlobalColor(const std::string& name, Color c);
    /// The global colour of that name; clear when none was set.
    static Color GetGlobalColor(const std::string& name);

    /// The shader registered under `name`; null when there is none (never logs).
    static std::shared_ptr<Shader> Find(const std::string& name);
    /// Registers (or replaces) a shader under its name.
    static void Register(std::shared_ptr<Shader> shader);
    /// Forgets the shader of that name (built-ins too, until RestoreBuiltins).
    static void Unregister(const std::string& name);
    /// Puts the built-in shaders back under their names.
    static void RestoreBuiltins();
    /// Our own shader for a look, whatever is registered; stands in when a named one is missing.
    static std::shared_ptr<Shader> Builtin(Look look);

private:
    std::string name_;
    Look look_;
    bool blend_;
};

}  // namespace engine
