/*
 * Fits a layout to the screen by working in design units, with `scale` as the units per screen
 * pixel. Update waits until Check passes, makes the first fit and from then on watches the
 * component's own rectangle. A changed rectangle and re-enabling both lead through
 * OnRectTransformDimensionsChange to Resize. Resize picks the scale, the bars and the game area's
 * size, then calls FitSafeArea last because that reads the game area's new rectangle. `fited`
 * holds back requests made before the first fit, and `lastSize` drops repeats for an unchanged
 * screen size.
 */
#include "client/services/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace GameClient {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {
engine::Ref<ScreenFit>& InsSlot() {
    static engine::Ref<ScreenFit> ins;
    return ins;
}

std::string RectText(Rect r) {
    char text[128];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width,
                  r.height);
    return text;
}

// Resize switches every bar off first, so a bar stays visible only when this turns it on again.
void ShowBar(RectTransform* bar, RectTransform::Axis axis, float size) {
    if (!bar) return;
    bar->SetSizeWithCurrentAnchors(axis, size);
    bar->gameObject()->SetActive(true);
}
}  // namespace

ScreenFit* ScreenFit::Ins() {
    return InsSlot().Get();
}

void ScreenFit::Awake() {
    InsSlot() = engine::Ref<ScreenFit>(this);
}

void ScreenFit::OnDestroy() {
    // A newer layout may have taken the slot in its own Awake before this one is destroyed;
    // clearing it regardless would lose the newer one.
    if (InsSlot().Get() == this) InsSlot().Reset();
}

void ScreenFit::OnEnable() {
    // Catches a screen change that happened while the component was disabled; before the first fit
    // the handler does nothing.
    Invoke("OnRectTransformDimensionsChange", 0);
}

void ScreenFit::Update() {
    if (!fited) {
        if (Check()) {
            Resize();
            fited = true;
        }
        return;
    }
    // The engine tells no size changes: a change of this component's own rectangle is seen here.
    if (auto* own = RectTransform::Of(transform())) {
        // `ownSize_` starts at -1 x -1, so the first look counts as a change; Resize then returns
        // at once if the screen is still the one just fitted.
        Vector2 size{own->rect().width, own->rect().height};
        if (size.x != ownSize_.x || size.y != ownSize_.y) {
            ownSize_ = size;
            OnRectTransformDimensionsChange();
        }
    }
}

void ScreenFit::OnRectTransformDimensionsChange() {
    if (fited) Resize();
}

bool ScreenFit::Check() const {
    if (!Canvas.Get() || !GameArea.Get() || !LeftEdge.Get() || !RightEdge.Get() || !TopEdge.Get() ||
        !BottomEdge.Get())
        return false;
    // Larger height / width means taller: the defaults give 2436 / 1125 = 2.17 against 4 / 3 =
    // 1.33. In the reverse order the two limits would contradict each other in Resize.
    if (Tall.y / Tall.x < Wide.y / Wide.x) {
        engine::Debug::LogError("ScreenFit: Tall rate < Wide rate!");
        return false;
    }
    // A safe area whose width is still NaN postpones the fit; Update asks again in the next frame.
    return !std::isnan(engine::Screen::safeArea().width);
}

Vector2 ScreenFit::GetMainGameViewSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

Vector2 ScreenFit::ReferenceResolution() const {
    engine::Canvas* canvas = Canvas.Get();
    auto* scaler = canvas ? canvas->gameObject()->GetComponent<engine::CanvasScaler>() : nullptr;
    return scaler ? scaler->referenceResolution : Vector2{1080, 1920};
}

void ScreenFit::Resize() {
    const Vector2 screen = GetMainGameViewSize();
    if (screen.x == lastSize.x && screen.y == lastSize.y) return;
    lastSize = screen;
    engine::Debug::Log("ScreenFit: " + std::to_string(static_cast<int>(screen.x)) + " x " +
                       std::to_string(static_cast<int>(screen.y)));
    for (RectTransform* bar : {LeftEdge.Get(), RightEdge.Get(), TopEdge.Get(), BottomEdge.Get()})
        if (bar) bar->gameObject()->SetActive(false);

    const float w = screen.x, h = screen.y;
    const Vector2 design = ReferenceResolution();
    const float W = design.x, H = design.y;
    float scale;
    Vector2 game;
    // A screen taller than the design fills the design width and gains height; otherwise it fills
    // the height and gains width. With a 1080 x 1920 design, a 1080 x 2160 screen gives a game
    // area of 1080 x 2160 and no bars.
    if (h / w > H / W) {
        scale = W / w;
        const float t = Tall.y / Tall.x;
        if (h / w >= t) {
            // Half the surplus height goes to each bar, rounded up so that no gap is left at the
            // game area. For a 1080 x 1920 design on 1080 x 2640: (2640 - 2338.56) / 2 = 150.72,
            // so 151.
            const float bar = std::ceil((h * scale - t * W) / 2);
            ShowBar(TopEdge.Get(), RectTransform::Axis::Vertical, bar);
            ShowBar(BottomEdge.Get(), RectTransform::Axis::Vertical, bar);
            game = {W, t * W};
        } else {
            game = {W, h * scale};
        }
    } else {
        scale = H / h;
        const float r = Wide.y / Wide.x;
        if (h / w < r) {
            // At the widest shape the full height H allows a width of H / r. A 1200 x 1200 screen
            // has scale 1.6 and is 1920 units wide; 1920 / (4 / 3) = 1440 are kept, leaving 240
            // for each bar.
            const float bar = std::ceil((w * scale - H / r) / 2);
            ShowBar(LeftEdge.Get(), RectTransform::Axis::Horizontal, bar);
            ShowBar(RightEdge.Get(), RectTransform::Axis::Horizontal, bar);
            game = {H / r, H};
        } else {
            game = {w * scale, H};
        }
    }
    if (RectTransform* area = GameArea.Get()) {
        area->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, game.x);
        area->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, game.y);
    }
    FitSafeArea(scale, design);
}

void ScreenFit::FitSafeArea(float scale, Vector2 design) {
    RectTransform* safe = SafeArea.Get();
    RectTransform* area = GameArea.Get();
    if (!safe || !area) return;
    const float W = design.x, H = design.y;
    Rect s = GetSafeAreaRect(scale, area->rect());
    if (s.width <= 0 || s.height <= 0) {
        // No overlap: a zero scale would make the panel vanish; it covers the game area instead.
        s = area->rect();
        safe->SetAnchoredPosition(s.center());
        safe->SetLocalScale({1, 1, 1});
        safe->SetSizeDelta({s.width, s.height});
        return;
    }
    safe->SetAnchoredPosition(s.center());
    // Room for the whole design at full size: the panel takes the area unscaled, since scaling
    // only ever shrinks it.
    if (s.width >= W && s.height >= H) {
        safe->SetLocalScale({1, 1, 1});
        safe->SetSizeDelta({s.width, s.height});
        return;
    }
    // The smaller ratio becomes the scale, and the size is divided by it so that the scaled panel
    // still fills the area. For 1080 x 1800 in a 1080 x 1920 design, ky = 0.9375 and the size is
    // 1152 x 1920, never less than the design.
    const float kx = s.width / W, ky = s.height / H;
    if (kx < ky) {
        safe->SetLocalScale({kx, kx, 1});
        safe->SetSizeDelta({W, s.height / kx});
    } else {
        safe->SetLocalScale({ky, ky, 1});
        safe->SetSizeDelta({s.width / ky, H});
    }
}

Rect ScreenFit::GetSafeAreaRect(float scale, Rect gameRect) const {
    Rect safe = engine::Screen::safeArea();
    engine::Debug::Log("SafeArea: " + RectText(safe));
    // Drops the bottom inset but keeps the top edge: y 60 with height 2000 becomes y 0 with height
    // 2060.
    if (!BottomMargin && safe.y > 0) {
        safe.height += safe.y;
        safe.y = 0;
    }
    const Vector2 screen = GetMainGameViewSize();
    // Moves the origin from the screen's corner to its centre, then scales to canvas units. On a
    // 1080 x 2160 screen at scale 1, y 60 becomes -1020.
    const Rect canvas{(safe.x - screen.x / 2) * scale, (safe.y - screen.y / 2) * scale, safe.width * scale,
                      safe.height * scale};
    const float x0 = std::max(canvas.xMin(), gameRect.xMin()), x1 = std::min(canvas.xMax(), gameRect.xMax());
    const float y0 = std::max(canvas.yMin(), gameRect.yMin()), y1 = std::min(canvas.yMax(), gameRect.yMax());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void ScreenFit::Describe(engine::Reflect<ScreenFit>& r) {
    r.Base<engine::Behaviour>();
    r.Field("Canvas", &ScreenFit::Canvas)
        .Field("Tall", &ScreenFit::Tall)
        .Field("Wide", &ScreenFit::Wide)
        .Field("BottomMargin", &ScreenFit::BottomMargin)
        .Field("GameArea", &ScreenFit::GameArea)
        .Field("SafeArea", &ScreenFit::SafeArea)
        .Field("LeftEdge", &ScreenFit::LeftEdge)
        .Field("RightEdge", &ScreenFit::RightEdge)
        .Field("TopEdge", &ScreenFit::TopEdge)
        .Field("BottomEdge", &ScreenFit::BottomEdge)
        .Field("lastSize", &ScreenFit::lastSize)
        .Field("fited", &ScreenFit::fited);
    r.Method("OnRectTransformDimensionsChange", &ScreenFit::OnRectTransformDimensionsChange);
}

}  // namespace GameClient
