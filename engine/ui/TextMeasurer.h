#pragma once
// The seam through which UI texts learn how big they are. The default is a plain estimate (Latin glyphs
// about half an em wide, CJK and other wide glyphs one em, lines 1.15 em apart); the render back end
// installs a measurer that asks the real font.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Font;

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    /// Size in pixels of `utf8` drawn `size` pixels high with `lineSpacing`; with `wrapWidth` > 0 lines
    /// wrap at spaces (or between wide glyphs) to stay within it. "\n" breaks lines.
    virtual Vector2 Measure(const std::string& utf8, const Font* font, float size, float lineSpacing,
                            float wrapWidth) = 0;
};

class TextMeasurer {
public:
    /// The measurer in use (the estimate when none was set).
    static ITextMeasurer& Get();
    /// Installs a measurer; null goes back to the estimate.
    static void Set(std::shared_ptr<ITextMeasurer> measurer);
    /// The plain estimate, for back ends that fall back on it.
    static ITextMeasurer& Estimate();
};

}  // namespace engine
