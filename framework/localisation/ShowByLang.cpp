/*
 * Decides once, in Awake, whether objects are active, by looking up the current language in langs.
 * Localization::Init must therefore have run before.
 */
#include "framework/localisation/ShowByLang.h"

#include <algorithm>

#include "framework/localisation/Localization.h"

namespace Tessel::Localization {

void ShowByLang::Describe(engine::Reflect<ShowByLang>& r) {
    r.Base<engine::Behaviour>();
    r.Field("langs", &ShowByLang::langs)
        .Field("show", &ShowByLang::show)
        .Field("Targets", &ShowByLang::Targets);
}

void ShowByLang::Awake() {
    bool matched = std::find(langs.begin(), langs.end(), Localization::Language()) != langs.end();
    // With langs {zh} and show false, zh hides the targets and en shows them.
    bool active = show ? matched : !matched;
    if (Targets.empty()) {
        gameObject()->SetActive(active);
        return;
    }
    for (const auto& target : Targets)
        if (engine::GameObject* go = target.Get()) go->SetActive(active);
}

}  // namespace Tessel::Localization
