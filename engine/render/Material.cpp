#include "engine/render/Material.h"

namespace engine {

const std::shared_ptr<Material>& Material::DefaultUI() {
    static const std::shared_ptr<Material> m = [] {
        auto made = std::make_shared<Material>(Shader::Builtin(Shader::Look::Normal));
        made->name = "Default UI Material";
        made->dontSaveOrUnload = true;
        return made;
    }();
    return m;
}

}  // namespace engine
