#pragma once
// Lets UI texts measure themselves with the fonts the back end draws with, so a box sized from a
// measurement holds the lines that are drawn in it.

#include "engine/ui/TextMeasurer.h"

namespace engine {

class FontTextMeasurer : public ITextMeasurer {
public:
    Vector2 Measure(const std::string& utf8, const Font* font, float size, float lineSpacing,
                    float wrapWidth) override;
};

/// Installs a FontTextMeasurer as the UI's measurer (the app does this at start-up, for every kind of run,
/// so headless and windowed runs lay text out alike).
void UseFontMeasurer();

}  // namespace engine
