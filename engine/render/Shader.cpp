/*
 * Keeps a process-wide table of shaders by name and one of global colours, both created on first
 * use. Lookups hand out shared pointers, so a shader that is unregistered or replaced lives on
 * with whoever still holds it. Builtin keeps its two instances outside the table, so Register and
 * Unregister cannot change what it returns.
 */
#include "engine/render/Shader.h"

#include <map>

namespace engine {

namespace {
struct Registry {
    std::map<std::string, std::shared_ptr<Shader>> byName;
    std::map<std::string, Color> globals;
    Registry() { Fill(); }
    // Overwrites these four names and leaves other entries and the globals alone; being static,
    // the shaders come back as the same objects.
    void Fill() {
        byName["UI/Default"] = Shader::Builtin(Shader::Look::Normal);
        byName["UI/Default-Grey"] = Shader::Builtin(Shader::Look::Grey);
        static const auto transparent =
            std::make_shared<Shader>("Unlit/Sprite/Transparent", Shader::Look::Normal);
        static const auto opaque =
            std::make_shared<Shader>("Unlit/Sprite/Opaque", Shader::Look::Normal, false);
        byName[transparent->name()] = transparent;
        byName[opaque->name()] = opaque;
    }
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

std::shared_ptr<Shader> Shader::Builtin(Look look) {
    static const auto normal = std::make_shared<Shader>("UI/Default", Look::Normal);
    static const auto grey = std::make_shared<Shader>("UI/Default-Grey", Look::Grey);
    return look == Look::Grey ? grey : normal;
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto it = R().byName.find(name);
    return it == R().byName.end() ? nullptr : it->second;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    // A null is ignored. The key is read before the assignment empties `shader`.
    if (shader) R().byName[shader->name()] = std::move(shader);
}

void Shader::Unregister(const std::string& name) {
    R().byName.erase(name);
}

void Shader::SetGlobalColor(const std::string& name, Color c) {
    R().globals[name] = c;
}

Color Shader::GetGlobalColor(const std::string& name) {
    auto it = R().globals.find(name);
    return it == R().globals.end() ? Color::clear() : it->second;
}

void Shader::RestoreBuiltins() {
    R().Fill();
}

}  // namespace engine
