/*
 * Chooses a font size, copies the style fields into one draw command, adds effects from the
 * enabled effect components on the same object and hands the command over together with the rect.
 * Measuring goes through whichever measurer TextMeasurer::Get returns at that moment, so preferred
 * sizes and best fit follow the installed one. Nothing is cached here, so best fit repeats its
 * search on each Populate.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Bevel.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

float Text::preferredWidth() const {
    return TextMeasurer::Get().Measure(text, font.get(), static_cast<float>(fontSize), lineSpacing, 0).x;
}

// Measures at fontSize, even when best fit would draw another size. A wrap width of 0 tells the
// measurer not to wrap; it is passed for Overflow and when there is no RectTransform.
float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    float wrap = (rt && horizontalOverflow == HorizontalWrapMode::Wrap) ? rt->rect().width : 0;
    return TextMeasurer::Get().Measure(text, font.get(), static_cast<float>(fontSize), lineSpacing, wrap).y;
}

int Text::fontSizeUsed() const {
    RectTransform* rt = rectTransform();
    if (!resizeTextForBestFit || !rt) return fontSize;
    Rect r = rt->rect();
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    auto fits = [&](int size) {
        Vector2 m = TextMeasurer::Get().Measure(text, font.get(), static_cast<float>(size), lineSpacing,
                                                wrap ? r.width : 0);
        // The small tolerance lets text exactly as large as the rect count as fitting despite
        // float rounding.
        return m.x <= r.width + 1e-3f && m.y <= r.height + 1e-3f;
    };
    // Accepts the two limits in either order.
    int lo = std::min(resizeTextMinSize, resizeTextMaxSize),
        hi = std::max(resizeTextMinSize, resizeTextMaxSize);
    // The search below relies on `lo` fitting. When even the smallest size is too big it is used
    // anyway, and the text exceeds the rect.
    if (!fits(lo)) return lo;
    while (lo < hi) {  // largest size that fits
        // Rounds up so that the range shrinks each time: with lo 24 and hi 25, mid is 25, while
        // rounding down would give 24 and loop forever once 24 fits.
        int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

void Text::Populate(CanvasDraw& draw) {
    RectTransform* rt = rectTransform();
    // Empty text issues no draw command at all.
    if (!rt || text.empty()) return;
    float ppu = draw.PixelsPerUnit();
    DrawText d;
    d.text = text;
    d.font = font;
    d.size = static_cast<float>(fontSizeUsed());
    d.color = drawColor();
    // The cast goes by number, so TextAlign must keep its values in the same order as TextAnchor.
    d.align = static_cast<TextAlign>(static_cast<int>(alignment));
    d.lineSpacing = lineSpacing;
    d.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // Effects: data on this object, scaled to screen pixels.
    if (auto* o = GetComponent<Outline>(); o && o->enabled()) {
        d.effects.outline = true;
        d.effects.outlineColor = o->effectColor;
        // An outline has one width, so the larger axis counts and signs are dropped: a distance of
        // (1, -2) at 2 pixels per unit gives 4.
        d.effects.outlineWidth =
            std::max(std::fabs(o->effectDistance.x), std::fabs(o->effectDistance.y)) * ppu;
    }
    if (auto* s = GetComponent<Shadow>(); s && s->enabled()) {
        d.effects.shadow = true;
        d.effects.shadowColor = s->effectColor;
        // Unlike the outline width, the offset keeps its signs, as they give the direction.
        d.effects.shadowOffset = s->effectDistance * ppu;
    }
    if (auto* g = GetComponent<Gradient>(); g && g->enabled()) {
        d.effects.gradient = true;
        d.effects.gradientTop = g->topColor;
        d.effects.gradientBottom = g->bottomColor;
    }
    if (auto* b = GetComponent<Bevel>(); b && b->enabled()) {
        d.effects.bevel = true;
        d.effects.bevelLight = b->highlightColor;
        d.effects.bevelDark = b->shadowColor;
        d.effects.bevelOffset = b->distance * ppu;
    }
    draw.Text(std::move(d), rt->rect(), verticalOverflow == VerticalWrapMode::Truncate,
              horizontalOverflow == HorizontalWrapMode::Wrap);
}

void Text::Describe(Reflect<Text>& r) {
    r.Base<Graphic>();
    r.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
    r.Method("SetText", &Text::SetText);
}

}  // namespace engine
