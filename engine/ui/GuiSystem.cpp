/*
 * Collects the buttons and labels drawn between two frame hooks, then keeps them as the finished
 * pass for drawing and lookup. BeginPass empties the lists being built, takes over the waiting
 * presses and reads the mouse; LayoutButton and Label add to those lists; EndPass swaps them into
 * drawn_ and shown_ and runs the press callbacks. Draw reads the finished list, so it does not see
 * half a pass.
 */
#include "engine/ui/GuiSystem.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

GuiSystem::GuiSystem(World& world) : world_(world) {
    beginHook_ = world_.AddHook(FramePhase::GuiBegin, [this] { BeginPass(); });
    endHook_ = world_.AddHook(FramePhase::GuiEnd, [this] { EndPass(); });
    // The render pass is added once for the whole process, not once per GuiSystem. It therefore
    // captures no instance and looks up the current World's system at each draw.
    static bool registered = false;
    if (!registered) {
        registered = true;
        Renderer::AddPass(kPassOrder, [](RenderQueue& queue) {
            if (World::HasCurrent()) Get().Draw(queue);
        });
    }
}

GuiSystem::~GuiSystem() {
    // Systems go before the world's hook list, so the hooks can still be taken out.
    world_.RemoveHook(beginHook_);
    world_.RemoveHook(endHook_);
}

GuiSystem& GuiSystem::Get() {
    return World::Current().System<GuiSystem>();
}

void GuiSystem::BeginPass() {
    drawing_.clear();
    showing_.clear();
    cursorY_ = kMargin;
    // Presses asked for before this pass are served in it; ones asked for during it wait for the next.
    current_.swap(waiting_);
    waiting_.clear();
    // The mouse is measured up from the bottom, the GUI down from the top: on a screen 600 pixels
    // high, mouse y 599 becomes 0.
    auto toGui = [](Vector3 p) { return Vector2{p.x, static_cast<float>(Screen::height()) - 1 - p.y}; };
    if (Input::GetMouseButtonDown(0)) {
        havePress_ = true;
        pressAt_ = toGui(Input::mousePosition());
    }
    released_ = havePress_ && Input::GetMouseButtonUp(0);
    if (released_) releaseAt_ = toGui(Input::mousePosition());
}

void GuiSystem::EndPass() {
    drawn_.swap(drawing_);
    shown_.swap(showing_);
    if (released_) havePress_ = false;
    // The presses move to a local list before the callbacks run. A callback may call PressButton,
    // which queues for the next pass, and it already finds this pass in shownButtons().
    std::vector<Press> finished;
    finished.swap(current_);
    for (auto& p : finished)
        if (p.done) World::Guard("GUI press", p.text, [&] { p.done(p.pressed); });
}

bool GuiSystem::MouseClicked(const Rect& rect) const {
    return released_ && rect.Contains(pressAt_) && rect.Contains(releaseAt_);
}

bool GuiSystem::LayoutButton(const std::string& text) {
    float textWidth = TextMeasurer::Get().Measure(text, nullptr, kFontSize, 1, 0).x;
    Rect rect{kMargin, cursorY_, std::max(kButtonMinWidth, textWidth + 2 * kButtonPadding), kButtonHeight};
    cursorY_ += kButtonHeight + kSpacing;
    drawing_.push_back({true, rect, text, kFontSize, Color::white()});
    showing_.push_back({text, rect});
    bool pressed = MouseClicked(rect);
    // A button takes at most one queued press, and later buttons skip a press already taken, so
    // two queued presses of the same text go to two buttons showing it.
    for (auto& p : current_)
        if (!p.pressed && p.text == text) {
            p.pressed = true;
            pressed = true;
            break;
        }
    return pressed;
}

void GuiSystem::Label(const Rect& rect, const std::string& text, float size, Color color) {
    drawing_.push_back({false, rect, text, size, color});
}

void GuiSystem::PressButton(const std::string& text, std::function<void(bool shown)> done) {
    waiting_.push_back({text, std::move(done), false});
}

void GuiSystem::Draw(RenderQueue& queue) const {
    static const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Item& item : drawn_) {
        const Rect& r = item.rect;
        if (item.button) {
            Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
            queue.Quad(nullptr, corners, uvs, Color{0.15f, 0.15f, 0.18f, 0.85f});
        }
        DrawText t;
        t.text = item.text;
        t.size = item.size;
        t.color = item.color;
        t.rect = r;
        t.align = item.button ? TextAlign::MiddleCenter : TextAlign::UpperLeft;
        t.wrap = !item.button;
        queue.Text(std::move(t));
    }
}

}  // namespace engine
