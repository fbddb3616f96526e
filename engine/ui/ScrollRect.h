#pragma once
// ScrollRect: drags `content` inside `viewport` (its own rect when unset) along the allowed axes. Elastic
// movement lets the content be pulled past its edges with growing resistance and springs back in
// `elasticity` seconds; clamped movement never lets it past; after a release with `inertia` the content
// keeps moving, slowing by `decelerationRate` per second. Motion runs in LateUpdate on unscaled time.
// `normalizedPosition` is 0..1 per axis (0 = left / bottom). `onValueChanged` gets it (as a Vector3's x, y)
// whenever the content moved.

#include "engine/core/CallList.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Vector2 velocity;
    CallList onValueChanged;

    static void Describe(Reflect<ScrollRect>& r);

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAlong(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAlong(1, v); }
    void StopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* viewRect() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    /// How far the content must move (after moving it by `delta`) to sit within the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAlong(int axis, float value);
    bool ScreenToView(Vector2 screen, Vector2& local) const;

    bool dragging_ = false;
    Vector2 pointerStartLocal_, contentStartPosition_;
    Vector2 prevPosition_;
    bool havePrev_ = false;
};

template <>
struct EnumNames<ScrollRect::MovementType> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "Unrestricted"}, {1, "Elastic"}, {2, "Clamped"}};
    }
};

}  // namespace engine
