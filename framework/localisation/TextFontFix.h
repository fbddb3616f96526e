#pragma once
// Keeps the localised labels below it right when a font's glyph texture is rebuilt: on each rebuild every
// TextFontReassign among the active objects below it (its own object included) gets UpdateFont.
//
// The rebuild event is raised by whatever renders glyphs into a shared texture. Our renderer draws text
// runs straight from the font files and never rebuilds one, so today nothing raises it; the subscription
// stays so that a glyph-cache renderer only has to call RaiseFontTextureRebuilt.

#include <memory>  // engine/core/Event.h needs it and does not include it

#include "engine/assets/Font.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Reflect.h"

namespace Tessel::Localization {

class TextFontFix : public engine::Behaviour {
public:
    /// The font-texture-rebuilt event, for any font.
    static engine::Event<const engine::Font*>& FontTextureRebuilt();
    static void RaiseFontTextureRebuilt(const engine::Font* font) { FontTextureRebuilt().Invoke(font); }

    static void Describe(engine::Reflect<TextFontFix>& r);

    void Awake() override;
    void OnDestroy() override;
    /// UpdateFont on every active TextFontReassign below; how many labels used that font.
    int RefreshFonts(const engine::Font* font);

private:
    int subscription_ = 0;
};

}  // namespace Tessel::Localization
