/*
 * Forwards UI text measurement to the shared FontService.
 */
#include "engine/render/FontTextMeasurer.h"

#include "engine/render/FontService.h"

namespace engine {

Vector2 FontTextMeasurer::Measure(const std::string& utf8, const Font* font, float size, float lineSpacing,
                                  float wrapWidth) {
    // Wrap width and line spacing change places here; both are floats, so the compiler would not
    // notice a mix-up.
    return FontService::Instance().Measure(utf8, font, size, wrapWidth, lineSpacing);
}

void UseFontMeasurer() {
    TextMeasurer::Set(std::make_shared<FontTextMeasurer>());
}

}  // namespace engine
