#pragma once
// The immediate-mode GUI of one World: what the frame's OnGUI pass drew (buttons, labels), where its
// buttons sat, and the presses waiting for the next pass. Each pass starts empty: buttons exist only while
// a component draws them. What was drawn is added to the render queue over the canvases, in screen pixels
// with y down.
//
// A button is pressed by the mouse (down and up inside it, in the frames the pass sees them) or by
// PressButton(text), which presses the first button showing that text in the next pass and reports whether
// one was shown. GUI and GUILayout are the game-facing calls.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class World;
class RenderQueue;

class GuiSystem {
public:
    // The look of a layout button: a column from the top left of the screen.
    static constexpr float kMargin = 8;
    static constexpr float kButtonHeight = 56;
    static constexpr float kButtonPadding = 20;
    static constexpr float kButtonMinWidth = 120;
    static constexpr float kSpacing = 6;
    static constexpr float kFontSize = 30;
    static constexpr int kPassOrder = 300;  // after the canvases

    explicit GuiSystem(World& world);
    ~GuiSystem();
    GuiSystem(const GuiSystem&) = delete;
    GuiSystem& operator=(const GuiSystem&) = delete;

    /// The current World's GUI (made on first use).
    static GuiSystem& Get();

    /// The next layout button; true in the pass it is pressed.
    bool LayoutButton(const std::string& text);
    /// A text in `rect` (pixels, y down from the top left), `size` pixels high.
    void Label(const Rect& rect, const std::string& text, float size, Color color);

    /// Presses the first button showing `text` in the next pass; `done` then gets true, or false when no
    /// button showed that text.
    void PressButton(const std::string& text, std::function<void(bool shown)> done = {});

    struct ShownButton {
        std::string text;
        Rect rect;  // pixels, y down
    };
    /// The buttons of the last finished pass, in drawing order.
    const std::vector<ShownButton>& shownButtons() const { return shown_; }

    /// Adds what the last pass drew to `queue`.
    void Draw(RenderQueue& queue) const;

private:
    struct Item {
        bool button = false;
        Rect rect;
        std::string text;
        float size = kFontSize;
        Color color = Color::white();
    };
    struct Press {
        std::string text;
        std::function<void(bool)> done;
        bool pressed = false;
    };

    void BeginPass();
    void EndPass();
    bool MouseClicked(const Rect& rect) const;

    World& world_;
    int beginHook_ = 0, endHook_ = 0;
    std::vector<Item> drawing_, drawn_;
    std::vector<ShownButton> showing_, shown_;
    std::vector<Press> waiting_, current_;
    float cursorY_ = kMargin;
    bool havePress_ = false, released_ = false;
    Vector2 pressAt_, releaseAt_;  // pixels, y down
};

}  // namespace engine
