/*
 * Keeps a number within a range, shows it through the anchors of a fill and a handle, and lets the
 * pointer change it. Set is the central step: it clamps, stores, redraws and then notifies. The
 * public value field may also be written directly, so applied_ remembers what was last shown and
 * LateUpdate calls Set when the two differ. Pointer input goes through UpdateDrag, which converts
 * a screen point into a fraction of the track.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
void SetAxis(Vector2& v, int axis, float x) {
    (axis == 0 ? v.x : v.y) = x;
}
}  // namespace

float Slider::ClampValue(float v) const {
    // Sorting the limits keeps the clamp valid when minValue is larger than maxValue.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    // An empty range would otherwise divide by zero.
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::Set(float v, bool sendCallback) {
    float clamped = ClampValue(v);
    // Compares with applied_, not value, because a direct write has already changed value by the
    // time LateUpdate gets here. If 10 is the maximum and already applied, writing 50 puts value
    // back to 10 without a callback.
    bool changed = !appliedOnce_ || clamped != applied_;
    value = clamped;
    applied_ = clamped;
    appliedOnce_ = true;
    UpdateVisuals();
    // Runs last, so a listener sees the final value and visuals and may call Set again.
    if (changed && sendCallback) onValueChanged.Invoke(Value(clamped));
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        // The fill spans part of its parent: at n = 0.25 its anchors run 0..0.25, or 0.75..1 when
        // reversed. The other axis stays fully stretched.
        Vector2 mn{0, 0}, mx{1, 1};
        if (reversed())
            SetAxis(mn, a, 1 - n);
        else
            SetAxis(mx, a, n);
        fill->SetAnchorMin(mn);
        fill->SetAnchorMax(mx);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        float at = reversed() ? 1 - n : n;
        SetAxis(mn, a, at);
        // Equal anchors on the sliding axis pin the handle to a single point of the track.
        SetAxis(mx, a, at);
        handle->SetAnchorMin(mn);
        handle->SetAnchorMax(mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The area the handle (or fill) moves in: its parent, else the slider itself.
    RectTransform* area = nullptr;
    // The cast gives null if the parent is missing or is not a RectTransform, and the next
    // candidate is tried.
    if (RectTransform* h = handleRect.Get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    Canvas* c = targetGraphic ? targetGraphic->canvas() : nullptr;
    if (!c)
        for (Transform* t = transform(); t && !c; t = t->parent())
            c = t->gameObject()->GetComponent<Canvas>();
    if (!area || !c) return;
    Vector3 local = area->InverseTransformPoint(c->ScreenToWorld(data.position));
    Rect r = area->rect();
    float size = axis() == 0 ? r.width : r.height;
    if (size <= 0) return;
    // Subtracting the rectangle's origin makes the fraction independent of the pivot. For a width
    // of 200 starting at -100, a local x of -50 gives 50 / 200 = 0.25, or 0.75 when reversed.
    float n = Mathf::Clamp01(((axis() == 0 ? local.x : local.y) - (axis() == 0 ? r.x : r.y)) / size);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base handles selection and the pressed look first; the value then jumps to the pointer
    // without waiting for a drag.
    Selectable::OnPointerDown(data);
    if (data.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable())
        UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable())
        UpdateDrag(data);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Applies the starting value silently, so enabling the slider does not count as a change.
    Set(value, false);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    if (!appliedOnce_ || value != applied_) Set(value, true);
}

void Slider::Describe(Reflect<Slider>& r) {
    r.Base<Selectable>();
    r.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged);
    r.Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
