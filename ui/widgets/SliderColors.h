#pragma once
// SliderColors: colours an image by the value of the slider on its object, running through `colors` from
// the first (value 0) to the last (value 1). Values outside 0..1 count as the nearer end; with no colours
// the image is left as it is.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace TesselUI {

class SliderColors : public engine::Behaviour {
public:
    engine::Ref<engine::Image> target;
    std::vector<engine::Color> colors{{1, 0, 0, 1}, {1, 0.9215686f, 0.0156863f, 1}, {0, 1, 0, 1}};
    engine::Ref<engine::Slider> mSlider;

    static void Describe(engine::Reflect<SliderColors>& r);

    void Start() override;
    void OnValueChanged(float value);
    /// The colour shown for `value`; the first colour's slot when the list is empty is never asked.
    static engine::Color ColorAt(const std::vector<engine::Color>& colors, float value);
};

}  // namespace TesselUI
