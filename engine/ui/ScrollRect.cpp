/*
 * Moves a content rectangle behind a view in answer to drags, the wheel, inertia and direct
 * position requests. Pointer handlers turn screen points into view-local ones and write the
 * content's anchored position, while LateUpdate does the timed part: springing back, coasting,
 * measuring drag speed and reporting movement. Limits come from comparing two bounds held in the
 * same view-local space, and CalculateOffset turns them into a correction. A drag works only after
 * OnBeginDrag has stored its start points and set dragging_, and that flag also keeps LateUpdate
 * from moving the content under the pointer.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

// Returns a reference so that callers can assign to one axis inside a loop; Get is the read-only
// twin for temporaries. Axis 0 is x, and any other number means y.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

/// Resistance past an edge: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view would cause a division by zero below.
    if (viewSize <= 0) return 0;
    float s = std::fabs(overStretching);
    // The result keeps the sign of the input and approaches viewSize without reaching it. With a
    // view of 100 and a pull of 50, 1 - 1 / 1.275 is about 0.216, so the content goes about 21.6
    // past the edge.
    return (1 - 1 / (s * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring step: moves current towards target and updates velocity in place, so
// the caller must keep that velocity between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A rational approximation of exp(-x), which keeps the step stable for long frames.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has passed the target from either side, or when it started on it. The
    // result then snaps to the target and the velocity becomes zero, so the spring does not swing
    // back and forth.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

// Can still yield null when neither rectangle exists, which is why callers test the result.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = viewRect();
    if (!v) return {};
    Rect r = v->rect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Starts inside out, so the first corner replaces both min and max.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vector3& w : corners) {
        Vector3 p = v->InverseTransformPoint(w);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized around its pivot, so it rests at its pivot side.
    Bounds view = ViewBounds();
    // After this padding the content bounds are at least as large as the view. For a view 100
    // high, content 60 high and pivot y of 1, the excess of 40 all goes below, so the content
    // rests against the top.
    Vector2 excess = view.size() - b.size();
    Vector2 pivot = c->pivot();
    if (excess.x > 0) {
        b.min.x -= excess.x * pivot.x;
        b.max.x += excess.x * (1 - pivot.x);
    }
    if (excess.y > 0) {
        b.min.y -= excess.y * pivot.y;
        b.max.y += excess.y * (1 - pivot.y);
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), c = ContentBounds();
    const bool allowed[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!allowed[a]) continue;
        // Tests the bounds as they would be after the move. With a view of 0..100, content at
        // -20..180 and a delta of 30, the low edge lands at 10, so the offset is -10. One
        // correction per axis is enough because the content is never smaller than the view, and
        // the small tolerance stops rounding noise from counting as an overshoot.
        float mn = Get(c.min, a) + Get(delta, a), mx = Get(c.max, a) + Get(delta, a);
        if (mn > Get(view.min, a) + 1e-4f)
            At(offset, a) = Get(view.min, a) - mn;
        else if (mx < Get(view.max, a) - 1e-4f)
            At(offset, a) = Get(view.max, a) - mx;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // A locked axis keeps its present coordinate, whatever the caller worked out for it.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (!(position == now)) c->SetAnchoredPosition(position);
}

bool ScrollRect::ScreenToView(Vector2 screen, Vector2& local) const {
    RectTransform* v = viewRect();
    if (!v) return false;
    Canvas* canvas = nullptr;
    // Takes the nearest canvas, starting at the view itself and going up through its parents. On
    // failure local is left untouched and the drag handlers ignore the event.
    for (Transform* t = v; t && !canvas; t = t->parent()) canvas = t->gameObject()->GetComponent<Canvas>();
    if (!canvas) return false;
    Vector3 p = v->InverseTransformPoint(canvas->ScreenToWorld(screen));
    local = {p.x, p.y};
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    if (!ScreenToView(data.position, pointerStartLocal_)) return;
    contentStartPosition_ = content->anchoredPosition();
    // Clears leftover coasting speed, so the throw is measured from this drag alone.
    velocity = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content)
        return;
    Vector2 local;
    if (!ScreenToView(data.position, local)) return;
    // Measured from the start of the drag rather than from the last event, so edge resistance does
    // not build up from one event to the next.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content exactly on the edge; the elastic branch then lets it out again by the
    // reduced amount.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Past an edge the content follows only part of the way.
        Bounds view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    // The velocity is kept here, because LateUpdate uses it to coast after the release.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = data.scrollDelta;
    delta.y *= -1;  // wheel up shows what is above
    // With a single free axis, the stronger wheel direction drives it, so a sideways wheel can
    // still scroll a vertical list. On a tie the axis's own value stays.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 now = content->anchoredPosition();
    Vector2 position = now + delta * scrollSensitivity;
    // Only clamped movement is corrected here. Elastic content may pass the edge and is drawn back
    // by LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - now);
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    // With a zero delta this is how far the content is out of bounds right now.
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset.sqrMagnitude() > 0 || velocity.sqrMagnitude() > 0)) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // The spring wins over inertia on an axis that is out of bounds, and it works even
            // with inertia off.
            if (movementType == MovementType::Elastic && Get(offset, a) != 0) {
                float speed = Get(velocity, a);
                At(position, a) =
                    SmoothDamp(Get(position, a), Get(position, a) + Get(offset, a), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity, a) = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, a speed of 200
                // falls to 27 after one second. Speeds below 1 are cut to zero so that the motion
                // ends.
                At(velocity, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(Get(velocity, a)) < 1) At(velocity, a) = 0;
                At(position, a) += Get(velocity, a) * dt;
            } else {
                At(velocity, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The content has not been moved yet, so the planned step is passed as the delta.
            // Hitting an edge also stops the speed on that axis.
            Vector2 o = CalculateOffset(position - c->anchoredPosition());
            position += o;
            if (o.x != 0) velocity.x = 0;
            if (o.y != 0) velocity.y = 0;
        }
        SetContentAnchoredPosition(position);
    }
    Vector2 now = c->anchoredPosition();
    if (dragging_ && inertia && dt > 0 && havePrev_) {
        // Blends in the latest speed to smooth out jitter. Moving 10 units in 0.02 s gives 500 per
        // second, and a blend of 0.2 lifts a velocity of 0 to 100. Holding the pointer still pulls
        // the value back towards zero, so a later release does not throw the content.
        Vector2 newVelocity = (now - prevPosition_) / dt;
        velocity = Vector2::Lerp(velocity, newVelocity, dt * 10);
    }
    if (!havePrev_ || !(now == prevPosition_)) {
        // The first pass only records a position and sends no event. The new position is stored
        // before the callback, so a move made by a listener is noticed on the next pass.
        bool moved = havePrev_;
        prevPosition_ = now;
        havePrev_ = true;
        if (moved) onValueChanged.Invoke(Value(Vector3(normalizedPosition())));
    }
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds view = ViewBounds(), c = ContentBounds();
    float hidden = c.size().x - view.size().x;
    // Nothing is hidden, so dividing would be meaningless; the answer is just which side the
    // content has shifted to. Otherwise, a view of 0..100 over content at -50..250 hides 200 and
    // gives 50 / 200 = 0.25.
    if (hidden <= 1e-4f) return view.min.x > c.min.x ? 1.0f : 0.0f;
    return (view.min.x - c.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds view = ViewBounds(), c = ContentBounds();
    float hidden = c.size().y - view.size().y;
    if (hidden <= 1e-4f) return view.min.y > c.min.y ? 1.0f : 0.0f;
    return (view.min.y - c.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedAlong(0, v.x);
    SetNormalizedAlong(1, v.y);
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    Bounds view = ViewBounds(), b = ContentBounds();
    float hidden = Get(b.size(), axis) - Get(view.size(), axis);
    // Inverse of the normalized getters: a view starting at 0 with 200 hidden and a value of 0.25
    // wants the content's low edge at -50. The value is not clamped, and the horizontal and
    // vertical switches are not consulted.
    float wantMin = Get(view.min, axis) - value * hidden;
    Vector2 pos = c->anchoredPosition();
    float delta = wantMin - Get(b.min, axis);
    if (std::fabs(delta) < 1e-4f) return;
    At(pos, axis) += delta;
    c->SetAnchoredPosition(pos);
    // A requested position ends coasting on both axes, or inertia would carry the content away
    // from it.
    velocity = {};
}

void ScrollRect::Describe(Reflect<ScrollRect>& r) {
    r.Base<Behaviour>();
    r.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("velocity", &ScrollRect::velocity)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
    r.Method("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace engine
