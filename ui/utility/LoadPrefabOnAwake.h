#pragma once
// LoadPrefabOnAwake: makes one instance of each template when its object is created, the listed ones
// first, then those loaded by resource path; with `_asParent` they go under this object.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace BrindleUtility {

class LoadPrefabOnAwake : public engine::Behaviour {
public:
    bool _asParent = false;
    std::vector<std::shared_ptr<engine::Template>> Prefabs;
    std::vector<std::string> PrefabsInRes;

    static void Describe(engine::Reflect<LoadPrefabOnAwake>& r) {
        r.Base<engine::Behaviour>();
        r.Field("_asParent", &LoadPrefabOnAwake::_asParent)
            .Field("Prefabs", &LoadPrefabOnAwake::Prefabs)
            .Field("PrefabsInRes", &LoadPrefabOnAwake::PrefabsInRes);
    }
    void Awake() override;
};

}  // namespace BrindleUtility
