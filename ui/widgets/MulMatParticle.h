#pragma once
// MulMatParticle: the materials a particle system draws with, set in the scene data. Handing them to the
// particle renderer is a scene editor's job; we have none, so nothing happens while the game runs.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/render/Material.h"

namespace TesselUI {

class MulMatParticle : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Material>> mats;

    static void Describe(engine::Reflect<MulMatParticle>& r) {
        r.Base<engine::Behaviour>();
        r.Field("mats", &MulMatParticle::mats);
    }
};

}  // namespace TesselUI
