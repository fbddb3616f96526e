/*
 * Finds a canvas's place in the hierarchy and fits root canvases to the view reported by
 * CanvasViewOf. Enabled canvases are listed in UiSystem, and disabling one takes it off again.
 * ApplyPlacement turns the view's pixel rectangle into a rect size and a scale, and nested
 * canvases are left where their parents put them.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(transform());
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Climbs to the very top instead of stopping at the first hit, so the outermost enabled canvas
    // wins. Disabled canvases are passed over, which lets a nested one act as root while those
    // above it are off.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

const Canvas* Canvas::sortingCanvas() const {
    // Starts at this canvas and stops at the nearest enabled one that sorts; if there is none, as
    // when this canvas is disabled and nothing above it is enabled, it falls back to itself.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled() && c->isSortingCanvas())
            return c;
    return this;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    return CanvasWorldToScreen(*this, world);
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    return CanvasScreenToWorld(*this, screen);
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::Get().UpdateCanvases(true);
}

void Canvas::Awake() {
    if (!rectTransform())
        Debug::LogWarning("Canvas on " + name() + " has no RectTransform; it lays nothing out");
}

void Canvas::OnEnable() {
    UiSystem::Get().Add(this);
    // The scaler goes first because ApplyPlacement reads scaleFactor.
    if (auto* scaler = GetComponent<CanvasScaler>()) scaler->Apply();
    ApplyPlacement();
}

void Canvas::OnDisable() {
    UiSystem::Get().Remove(this);
}

void Canvas::ApplyPlacement() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    CanvasView view = CanvasViewOf(*this);
    float factor = scaleFactor > 0 ? scaleFactor : 1;
    // Size shrinks as scale grows, so the canvas keeps covering the view: 1920 by 1080 pixels at
    // factor 2 give a rect of 960 by 540, drawn at twice the scale.
    Vector2 size{view.pixelRect.width / factor, view.pixelRect.height / factor};
    float scale = factor * view.unitsPerPixel;
    Vector3 centre = view.throughCamera ? view.centre
                                        : Vector3{view.pixelRect.x + view.pixelRect.width / 2,
                                                  view.pixelRect.y + view.pixelRect.height / 2, 0};
    // Only touch what changed: every write wakes the rect tree.
    if (!(rt->pivot() == Vector2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    // With both anchors in the same corner, the rect does not stretch with a parent and sizeDelta
    // is its whole size.
    if (!(rt->anchorMin() == Vector2{0, 0})) rt->SetAnchorMin({0, 0});
    if (!(rt->anchorMax() == Vector2{0, 0})) rt->SetAnchorMax({0, 0});
    if (!(rt->sizeDelta() == size)) rt->SetSizeDelta(size);
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // Dividing by the parent's scale makes the world scale come out as `scale`: 2 under a parent
    // scaled by 4 needs a local 0.5. A parent axis of zero cannot be divided by, so the scale is
    // used unchanged there.
    Vector3 local{parentScale.x != 0 ? scale / parentScale.x : scale,
                  parentScale.y != 0 ? scale / parentScale.y : scale,
                  parentScale.z != 0 ? scale / parentScale.z : scale};
    // The tolerance keeps rounding noise in the division from counting as a change at each update.
    if (!Vector3::Approximately(rt->localScale(), local, 1e-6f)) rt->SetLocalScale(local);
    if (!(rt->rotation() == view.rotation)) rt->SetRotation(view.rotation);
    if (!Vector3::Approximately(rt->position(), centre, 1e-5f)) rt->SetPosition(centre);
}

void Canvas::Describe(Reflect<Canvas>& r) {
    r.Base<Behaviour>();
    r.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
}

}  // namespace engine
