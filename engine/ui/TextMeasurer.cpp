/*
 * Answers text size queries through one slot shared by the whole process: the installed measurer,
 * or a built-in estimate that ignores the font. The estimate decodes the text and adds up rough
 * glyph widths in a single pass, breaking lines as it goes.
 */
#include "engine/ui/TextMeasurer.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace engine {

namespace {

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x1F300;
}

// Widths are fractions of the font size.
float Advance(char32_t c) {
    if (c == U' ') return 0.3f;
    if (IsWide(c)) return 1.0f;
    return 0.55f;
}

class EstimateMeasurer : public ITextMeasurer {
public:
    Vector2 Measure(const std::string& utf8, const Font*, float size, float lineSpacing,
                    float wrapWidth) override {
        std::u32string text = utf8::Decode(utf8);
        float maxWidth = 0, width = 0;
        int lines = 1;
        // A huge limit stands for no wrapping, so the loop needs no separate case.
        float limit = wrapWidth > 0 ? wrapWidth : 1e30f;
        // Greedy wrap: a word that does not fit starts a new line; wide glyphs break anywhere.
        size_t i = 0;
        while (i < text.size()) {
            char32_t c = text[i];
            if (c == U'\n') {
                maxWidth = std::max(maxWidth, width);
                width = 0;
                ++lines;
                ++i;
                continue;
            }
            size_t j = i;
            float word = 0;
            if (c == U' ' || IsWide(c)) {
                word = Advance(c) * size;
                j = i + 1;
            } else {
                while (j < text.size() && text[j] != U' ' && text[j] != U'\n' && !IsWide(text[j]))
                    word += Advance(text[j++]) * size;
            }
            // The width check keeps a word wider than the limit on an empty line instead of adding
            // a blank one before it. At size 10 and limit 20, "ab cd" reaches 11 + 3 = 14, then
            // "cd" would make 25 and wraps: two lines, 14 wide.
            if (width > 0 && width + word > limit && c != U' ') {
                maxWidth = std::max(maxWidth, width);
                width = 0;
                ++lines;
            }
            // Spaces at the start of any line but the first take no width.
            if (!(width == 0 && c == U' ' && lines > 1)) width += word;
            i = j;
        }
        maxWidth = std::max(maxWidth, width);
        // Empty text still has the height of one line.
        return {maxWidth, lines * size * 1.15f * lineSpacing};
    }
};

struct MeasurerState {
    std::shared_ptr<ITextMeasurer> current;
    EstimateMeasurer estimate;
};

MeasurerState& S() {
    // Allocated once and not freed, so it stays usable while other statics are destroyed at exit.
    static MeasurerState* s = new MeasurerState();
    return *s;
}

}  // namespace

ITextMeasurer& TextMeasurer::Get() {
    auto& s = S();
    return s.current ? *s.current : s.estimate;
}

void TextMeasurer::Set(std::shared_ptr<ITextMeasurer> measurer) {
    // Drops this slot's share of the old measurer, so a reference from an earlier Get may no
    // longer be valid.
    S().current = std::move(measurer);
}

ITextMeasurer& TextMeasurer::Estimate() {
    return S().estimate;
}

}  // namespace engine
