/*
 * Draws one tip number when the component awakes and puts the matching atlas sprite, at its native
 * size, on the tip object's image before showing that object.
 */
#include "level-flow/LoadingTipsRandom.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "framework/resources/AtlasHook.h"
#include "framework/resources/UResources.h"

int LoadingTipsRandom::DrawTip() const {
    // Range leaves out its upper end, hence the + 1: a TipsCount of 3 gives Range(1, 4), so 1, 2
    // or 3. Zero stays free to mean no tip.
    if (TipsCount < 1) return 0;
    // A look: the tip decides nothing of the game.
    return engine::Random::Look().Range(1, TipsCount + 1);
}

void LoadingTipsRandom::Awake() {
    engine::GameObject* tipObject = tips.Get();
    if (int n = DrawTip(); n > 0 && tipObject) {
        auto atlas = UResources::Load(kAtlasPath, AtlasHook::AtlasType());
        if (auto sprite = AtlasHook::GetSprite(atlas, kSpritePrefix + std::to_string(n))) {
            if (auto* image = tipObject->GetComponent<engine::Image>()) {
                image->sprite = sprite;
                image->SetNativeSize();
            }
        }
    }
    if (tipObject) tipObject->SetActive(true);
}

void LoadingTipsRandom::Describe(engine::Reflect<LoadingTipsRandom>& r) {
    r.Base<engine::Behaviour>();
    r.Field("TipsCount", &LoadingTipsRandom::TipsCount).Field("tips", &LoadingTipsRandom::tips);
}
