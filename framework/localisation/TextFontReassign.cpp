#include "framework/localisation/TextFontReassign.h"

#include "engine/core/GameObject.h"
#include "framework/localisation/LResources.h"

namespace Tessel::Localization {

void TextFontReassign::Describe(engine::Reflect<TextFontReassign>& r) {
    r.Base<engine::Behaviour>();
    r.Field("fontPath", &TextFontReassign::fontPath).Field("text", &TextFontReassign::text);
    r.Method("ReAssign", &TextFontReassign::ReAssign);
}

void TextFontReassign::ReAssign() {
    if (!text) text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    engine::Text* label = text.Get();
    if (!label) return;
    label->font = onFontReq ? onFontReq(fontPath) : LResources::Load<engine::Font>(fontPath);
}

bool TextFontReassign::UpdateFont(const engine::Font* font) {
    engine::Text* label = text.Get();
    if (!label || !font || label->font.get() != font) return false;
    // Our labels lay their glyphs out from the font every frame: nothing is cached that could go stale.
    return true;
}

}  // namespace Tessel::Localization
