/*
 * Blends between neighbouring colours as the slider on the same object moves, and applies the
 * slider's current value once in Start so the image is right before the first change.
 */
#include "ui/widgets/SliderColors.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace TesselUI {

using namespace engine;

void SliderColors::Describe(Reflect<SliderColors>& r) {
    r.Base<Behaviour>();
    r.Field("target", &SliderColors::target).Field("colors", &SliderColors::colors);
    r.Method("OnValueChanged", &SliderColors::OnValueChanged);
}

void SliderColors::Start() {
    auto* slider = gameObject()->GetComponent<Slider>();
    if (!slider) {
        Debug::LogError("Slider null");
        return;
    }
    mSlider = Ref<Slider>(slider);
    if (!target) target = Ref<Image>(gameObject()->GetComponentInChildren<Image>());
    Ref<SliderColors> self(this);
    // The listener holds a Ref and tests it, so a slider that outlives this component does not
    // call into a destroyed object.
    slider->onValueChanged.AddListener([self](const Value& v) {
        if (self) self->OnValueChanged(v.AsFloat());
    });
    OnValueChanged(slider->value);
}

// Needs a non-empty list, which OnValueChanged checks first. With three colours, 0.75 scales to
// 1.5 and gives the midpoint of colours 1 and 2; value 1 scales to 2, which has no successor, so
// the last colour is returned unblended.
Color SliderColors::ColorAt(const std::vector<Color>& colors, float value) {
    float scaled = static_cast<float>(colors.size() - 1) * Mathf::Clamp01(value);
    auto i = static_cast<size_t>(std::floor(scaled));
    if (i + 1 < colors.size()) return Color::Lerp(colors[i], colors[i + 1], scaled - static_cast<float>(i));
    return colors[i];
}

void SliderColors::OnValueChanged(float value) {
    if (colors.empty() || !target) return;
    target->color = ColorAt(colors, value);
}

}  // namespace TesselUI
