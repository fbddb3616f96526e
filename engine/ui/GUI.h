#pragma once
// The immediate-mode GUI as components call it from OnGUI. Positions are screen pixels, y down from the top
// left; texts are drawn with our fonts over the canvases. Outside an OnGUI pass nothing is shown.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GUI {
public:
    /// Draws `text` in `rect`, `fontSize` pixels high, in `color`.
    static void Label(const Rect& rect, const std::string& text, int fontSize, Color color);
    /// Presses the first button showing `text` in the next GUI pass (scripts, tests); `done` then gets
    /// true, or false when no button showed that text.
    static void PressButton(const std::string& text, std::function<void(bool shown)> done = {});
    /// Texts of the buttons the last GUI pass showed, in order.
    static std::vector<std::string> ShownButtons();
};

class GUILayout {
public:
    /// The next button of the column down the left of the screen; true in the pass it is pressed.
    static bool Button(const std::string& text);
};

}  // namespace engine
