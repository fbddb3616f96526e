/*
 * Looks up a material's named properties in three separate maps, with a fallback for names never
 * set, and builds materials from JSON text. RegisterLoader hands LoadMaterial to the asset
 * loaders; LoadMaterial finds the shader and texture that the keys name and returns either a whole
 * material or null after reporting an error. The default UI material is made in code and needs no
 * file.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/AssetLoaders.h"

namespace engine {

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    if (it != colors_.end()) return it->second;
    return property == "_Color" ? Color::white() : Color::clear();
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
    auto it = offsets_.find(property);
    return it == offsets_.end() ? Vector2{} : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    // Looks in the maps only, so "_Color" counts as missing until it is set, although GetColor
    // already answers white for it.
    return colors_.count(property) || floats_.count(property) || offsets_.count(property);
}

const std::shared_ptr<Material>& Material::DefaultUI() {
    // Built on the first call and kept in a function static, so the returned reference stays valid
    // and callers share one material.
    static const std::shared_ptr<Material> m = [] {
        auto made = std::make_shared<Material>(Shader::Builtin(Shader::Look::Normal));
        made->name = "Default UI Material";
        made->dontSaveOrUnload = true;
        return made;
    }();
    return m;
}

namespace {

std::shared_ptr<Asset> LoadMaterial(const AssetSource& s) {
    using Json = nlohmann::json;
    auto text = std::string_view(reinterpret_cast<const char*>(s.bytes->data()), s.bytes->size());
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // takes the error path below.
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!j.is_object()) {
        s.Error("/: expected an object");
        return nullptr;
    }
    // Stands when the file has no "shader" key.
    std::shared_ptr<Shader> shader = Shader::Find("UI/Default");
    std::optional<Color> color;
    std::shared_ptr<Texture2D> texture;
    // One unknown key or non-string value fails the whole load, so a misspelt key is reported and
    // not skipped.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const Json& v = it.value();
        if (it.key() == "shader" && v.is_string()) {
            shader = Shader::Find(v.get<std::string>());
            if (!shader) {
                s.Error("/shader: no shader named '" + v.get<std::string>() + "'");
                return nullptr;
            }
        } else if (it.key() == "color" && v.is_string()) {
            Color c;
            if (!Color::TryParseHtml(v.get_ref<const std::string&>().c_str(), c)) {
                s.Error("/color: expected \"#RRGGBB\" or \"#RRGGBBAA\"");
                return nullptr;
            }
            color = c;
        } else if (it.key() == "texture" && v.is_string()) {
            // Null when there is no resolver, nothing was found or the asset is of another type;
            // all three give the same error.
            texture = std::dynamic_pointer_cast<Texture2D>(
                s.resolve ? s.resolve(v.get<std::string>(), typeid(Texture2D)) : nullptr);
            if (!texture) {
                s.Error("/texture: no Texture2D at '" + v.get<std::string>() + "'");
                return nullptr;
            }
        } else {
            s.Error("/" + it.key() + ": expected shader, color or texture, each a string");
            return nullptr;
        }
    }
    auto m = std::make_shared<Material>(shader);
    // Set only when the file gave a colour, so HasProperty("_Color") tells the two cases apart.
    if (color) m->SetColor("_Color", *color);
    m->mainTexture = texture;
    return m;
}

}  // namespace

void Material::RegisterLoader() {
    static const bool once = [] {
        AssetLoaders::Register<Material>(".mat.json", "Material", LoadMaterial);
        return true;
    }();
    (void)once;
}

}  // namespace engine
