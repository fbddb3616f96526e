#pragma once
// Text: UTF-8 text laid out in the rect, drawn through the back end's font service. Outline, Shadow,
// Gradient and Bevel components on the same object become the draw command's effects. Sizes are in canvas
// units and measured through TextMeasurer.

#include <memory>
#include <string>

#include "engine/assets/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    static void Describe(Reflect<Text>& r);

    /// Width of the text on one line per "\n" (no wrapping).
    float preferredWidth() const;
    /// Height of the text wrapped to the rect's width (when wrapping).
    float preferredHeight() const;
    /// The size drawn: fontSize, or the best fit within the rect.
    int fontSizeUsed() const;

    void Populate(CanvasDraw& draw) override;
    void SetText(const std::string& value) { text = value; }
};

template <>
struct EnumNames<HorizontalWrapMode> {
    static std::vector<std::pair<long long, std::string>> Get() { return {{0, "Wrap"}, {1, "Overflow"}}; }
};
template <>
struct EnumNames<VerticalWrapMode> {
    static std::vector<std::pair<long long, std::string>> Get() { return {{0, "Truncate"}, {1, "Overflow"}}; }
};

}  // namespace engine
