#pragma once
// Shows or hides objects by the current language when its screen is built: with `show` set the targets
// are active exactly under the languages in `langs`, with it clear exactly under the others. Without
// targets it switches its own object.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "framework/localisation/LanguageEnum.h"

namespace Tessel::Localization {

class ShowByLang : public engine::Behaviour {
public:
    std::vector<LanguageEnum> langs;
    bool show = true;
    std::vector<engine::Ref<engine::GameObject>> Targets;

    static void Describe(engine::Reflect<ShowByLang>& r);

    void Awake() override;
};

}  // namespace Tessel::Localization
