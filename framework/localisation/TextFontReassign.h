#pragma once
// A text label whose font is reloaded when its screen is built, so that a language folder can carry its
// own font ("zh/Fonts/Title"). With the hook `onFontReq` set (the boot sets it for traditional Chinese)
// the hook answers every font request instead.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Font.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

namespace Tessel::Localization {

class TextFontReassign : public engine::Behaviour {
public:
    using FontRequest = std::function<std::shared_ptr<engine::Font>(const std::string& fontPath)>;

    std::string fontPath;
    /// The label to set; the Text on this object when not set.
    engine::Ref<engine::Text> text;
    static inline FontRequest onFontReq;

    static void Describe(engine::Reflect<TextFontReassign>& r);

    void Awake() override { ReAssign(); }
    /// Sets the label's font from the hook, else from LResources (language folder first); a missing font
    /// leaves the label without one (it then draws in the default family).
    void ReAssign();
    /// Tells the label that `font`'s glyph texture changed; true when the label uses exactly that font.
    bool UpdateFont(const engine::Font* font);
};

}  // namespace Tessel::Localization
