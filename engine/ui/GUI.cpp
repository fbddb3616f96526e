/*
 * Passes the immediate-mode calls on to the single GuiSystem, which holds the state; nothing is
 * kept here between calls.
 */
#include "engine/ui/GUI.h"

#include "engine/ui/GuiSystem.h"

namespace engine {

void GUI::Label(const Rect& rect, const std::string& text, int fontSize, Color color) {
    GuiSystem::Get().Label(rect, text, static_cast<float>(fontSize), color);
}

void GUI::PressButton(const std::string& text, std::function<void(bool shown)> done) {
    GuiSystem::Get().PressButton(text, std::move(done));
}

std::vector<std::string> GUI::ShownButtons() {
    std::vector<std::string> out;
    // Copies out the texts, so the caller's list does not change with later passes.
    for (auto& b : GuiSystem::Get().shownButtons()) out.push_back(b.text);
    return out;
}

bool GUILayout::Button(const std::string& text) {
    return GuiSystem::Get().LayoutButton(text);
}

}  // namespace engine
