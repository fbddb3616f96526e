#pragma once
// Slider: a value between `minValue` and `maxValue` (whole numbers only with `wholeNumbers`), shown by
// stretching `fillRect` and placing `handleRect` along `direction`; pressing or dragging on it sets the
// value from the pointer. A value written directly to the "value" field (tweens) is clamped, shown and
// reported at the next LateUpdate.

#include "engine/core/CallList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    CallList onValueChanged;

    static void Describe(Reflect<Slider>& r);

    /// Sets the value (clamped, rounded with wholeNumbers); onValueChanged gets it when it changed.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n) {
        SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(n)));
    }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    int axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    float applied_ = 0;
    bool appliedOnce_ = false;
};

template <>
struct EnumNames<Slider::Direction> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "LeftToRight"}, {1, "RightToLeft"}, {2, "BottomToTop"}, {3, "TopToBottom"}};
    }
};

}  // namespace engine
