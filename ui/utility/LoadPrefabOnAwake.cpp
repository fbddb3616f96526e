#include "ui/utility/LoadPrefabOnAwake.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "framework/resources/UResources.h"

namespace BrindleUtility {

using namespace engine;

void LoadPrefabOnAwake::Awake() {
    std::vector<std::shared_ptr<Template>> all;
    for (auto& p : Prefabs)
        if (p) all.push_back(p);
    for (const std::string& path : PrefabsInRes) {
        auto loaded = UResources::Load<Template>(path);
        if (!loaded) {
            // Nothing to make from a path that loads nothing; say so and go on with the rest.
            Debug::LogError("LoadPrefabOnAwake on '" + name() + "': no template at " + path);
            continue;
        }
        all.push_back(loaded);
    }
    for (auto& prefab : all) Instantiate(prefab, _asParent ? transform() : nullptr, false);
}

}  // namespace BrindleUtility
