#pragma once
// Tweens an alpha: a canvas group's "alpha" when the object has one, else the alpha of the first "color"
// field.

#include "engine/tween/UiTween.h"

namespace engine {

class UiAlphaTween : public UiTween {
public:
    float from = 1;
    float to = 1;

    static void Describe(Reflect<UiAlphaTween>& r);

protected:
    void Sample(float eased) override;
};

}  // namespace engine
