#pragma once
// Fonts for drawing and measuring text. Finds font files by family through fontconfig, keeps a CJK font
// for the characters the main font lacks (chosen per run of characters), opens faces per pixel size, and
// lays text out in lines (explicit breaks, wrapping, line spacing). Measuring and drawing share this one
// layout, so a box the UI sizes from a measurement holds the lines the back end draws.
//
// Works headless: no video device is needed. Without any usable font file the service logs once and
// estimates sizes, so layouts still come out sensible; nothing is drawn then.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

/// A face inside a font file (collections such as .ttc hold several).
struct FontFace {
    std::string file;  // a path, or "memory:..." for a font given as bytes; empty: none found
    int index = 0;
    bool IsValid() const { return !file.empty(); }
    friend bool operator==(const FontFace& a, const FontFace& b) {
        return a.file == b.file && a.index == b.index;
    }
};

/// A stretch of one line drawn with one face.
struct TextRun {
    int face = 0;      // 0: the main face, 1: the fallback (CJK) face
    std::string utf8;  // clean UTF-8 (bad bytes were replaced)
    float width = 0;   // at the layout size
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

struct TextLayout {
    FontFace faces[2];     // main, fallback
    float size = 0;        // pixel size it was laid out at
    float lineHeight = 0;  // distance between baselines before line spacing
    float ascent = 0;
    float lineSpacing = 1;
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // lineHeight * (1 + (lines - 1) * lineSpacing); 0 for no lines
};

class FontService {
public:
    /// The shared service (main thread only). Fonts load on first use.
    static FontService& Instance();
    ~FontService();

    /// Lays `text` out at `size` pixels. "\n" breaks lines; with `wrapWidth` > 0 lines also break between
    /// words and between CJK characters so that each fits, and a word wider than the box breaks where it
    /// must. `font` null means the default family ("DejaVu Sans").
    TextLayout Layout(std::string_view text, const Font* font, float size, float wrapWidth = 0,
                      float lineSpacing = 1);
    /// Width and height of the same layout.
    Vector2 Measure(std::string_view text, const Font* font, float size, float wrapWidth = 0,
                    float lineSpacing = 1);

    /// The face fontconfig picks for a family (the closest installed one); invalid when fontconfig has none.
    FontFace FindFamily(const std::string& family);
    /// The face used for characters the main face lacks: an installed font covering Chinese.
    FontFace fallback();
    /// The main face for a font asset: its bytes when it carries them, its file when it names a readable
    /// one, else its family.
    FontFace MainFace(const Font* font);
    /// True when at least one font file could be opened.
    bool HasFonts();

    struct Metrics {
        float ascent = 0, lineSkip = 0;
    };
    /// Metrics of a laid-out text's faces at another pixel size (drawing at an output scale).
    Metrics MetricsAt(const TextLayout& layout, int pixelSize);
    /// Ascent of one of the layout's faces (0 main, 1 fallback) at a pixel size.
    float AscentAt(const TextLayout& layout, int face, int pixelSize);
    /// Width of a run at another pixel size.
    float RunWidthAt(const TextLayout& layout, const TextRun& run, int pixelSize);
    /// Renders a run in white with alpha coverage at `pixelSize`; the caller frees it. Null when no font.
    SDL_Surface* RenderRun(const TextLayout& layout, const TextRun& run, int pixelSize);

    /// Closes every open face and forgets cached layouts (end of run, tests).
    void Shutdown();

private:
    FontService();
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace engine
