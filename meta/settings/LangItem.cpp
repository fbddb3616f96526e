/*
 * Shows and hides the tick of a language entry, animating only the change from hidden to shown.
 */
#include "meta/settings/LangItem.h"

#include "engine/tween/Tweens.h"

void LangItem::ShowTick() {
    engine::GameObject* t = tick.Get();
    if (!t || t->activeSelf()) return;
    t->SetActive(true);
    engine::Transform* transform = t->transform();
    // The tween ends at the scale the tick has now: one at scale 1 shrinks from 1.5 to 1 in 0.3 s.
    engine::Tweens::Scale(transform, transform->localScale(), kTickTime)
        .From(engine::Vector3(kTickScale, kTickScale, 1));
}

void LangItem::HideTick() {
    if (engine::GameObject* t = tick.Get(); t && t->activeSelf()) t->SetActive(false);
}

void LangItem::Describe(engine::Reflect<LangItem>& r) {
    r.Base<engine::Behaviour>();
    r.Field("tick", &LangItem::tick);
    r.Method("ShowTick", &LangItem::ShowTick).Method("HideTick", &LangItem::HideTick);
}
