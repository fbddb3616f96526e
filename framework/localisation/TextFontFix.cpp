/*
 * Subscribes each component to one shared font event in Awake and drops the subscription in
 * OnDestroy. An event reaches RefreshFonts, which passes the font to the labels below.
 */
#include "framework/localisation/TextFontFix.h"

#include "engine/core/GameObject.h"
#include "framework/localisation/TextFontReassign.h"

namespace Tessel::Localization {

engine::Event<const engine::Font*>& TextFontFix::FontTextureRebuilt() {
    // One event for all instances, created on first use.
    static engine::Event<const engine::Font*> event;
    return event;
}

void TextFontFix::Describe(engine::Reflect<TextFontFix>& r) {
    r.Base<engine::Behaviour>();
}

void TextFontFix::Awake() {
    // The handler resolves this component again: the event may outlive it.
    engine::Ref<TextFontFix> self(this);
    subscription_ = FontTextureRebuilt().Add([self](const engine::Font* font) {
        if (TextFontFix* fix = self.Get()) fix->RefreshFonts(font);
    });
}

void TextFontFix::OnDestroy() {
    if (subscription_) FontTextureRebuilt().Remove(subscription_);
    // Zero stands for no subscription, so a repeated call removes nothing.
    subscription_ = 0;
}

int TextFontFix::RefreshFonts(const engine::Font* font) {
    int updated = 0;
    for (TextFontReassign* label : gameObject()->GetComponentsInChildren<TextFontReassign>(false))
        updated += label->UpdateFont(font) ? 1 : 0;
    return updated;
}

}  // namespace Tessel::Localization
