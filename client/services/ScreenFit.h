#pragma once
// ScreenFit sizes a layout's game area so the UI canvas's design resolution always fits the screen: bars at
// top and bottom on screens taller than `Tall`, at left and right on screens wider than `Wide`, and an
// optional safe-area panel scaled to lie inside the device's safe area. Shapes are compared as height /
// width. The first fit is made in the first frame in which the layout is complete; later ones when the
// screen size changes.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace GameClient {

class ScreenFit : public engine::Behaviour {
public:
    /// The fitting component of the current layout, or null.
    static ScreenFit* Ins();

    /// The canvas whose scaler's reference (design) resolution is fitted.
    engine::Ref<engine::Canvas> Canvas;
    /// The tallest allowed shape (width x height).
    engine::Vector2 Tall{1125, 2436};
    /// The widest allowed shape (width x height).
    engine::Vector2 Wide{3, 4};
    /// Respect the safe area's bottom inset.
    bool BottomMargin = true;
    engine::Ref<engine::RectTransform> GameArea;
    /// Optional: scaled to lie inside the device's safe area (a child of the game area, centre-anchored).
    engine::Ref<engine::RectTransform> SafeArea;
    engine::Ref<engine::RectTransform> LeftEdge, RightEdge, TopEdge, BottomEdge;
    /// The screen size last fitted.
    engine::Vector2 lastSize{0, 0};
    /// A first fit has been made.
    bool fited = false;

    /// The layout is complete and its shapes are sound (logs when Tall is wider than Wide).
    bool Check() const;
    /// The screen size in pixels.
    static engine::Vector2 GetMainGameViewSize();
    /// Fits the layout to the screen; nothing when the screen size is the one last fitted.
    void Resize();
    /// The device's safe area in canvas units (centred on the screen centre) clipped to `gameRect`; the
    /// empty rectangle at the origin when the two do not overlap.
    engine::Rect GetSafeAreaRect(float scale, engine::Rect gameRect) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    /// The size-change handler: scheduled by name when enabled.
    void OnRectTransformDimensionsChange();
    static void Describe(engine::Reflect<ScreenFit>& r);

private:
    engine::Vector2 ReferenceResolution() const;
    void FitSafeArea(float scale, engine::Vector2 design);
    engine::Vector2 ownSize_{-1, -1};
};

}  // namespace GameClient
