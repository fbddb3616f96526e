#pragma once
// Tweens the "color" field of the first component of the object that has one (an image, a text, a sprite
// renderer).

#include "engine/tween/UiTween.h"

namespace engine {

class UiColorTween : public UiTween {
public:
    Color from;
    Color to;

    static void Describe(Reflect<UiColorTween>& r);

protected:
    void Sample(float eased) override;
};

}  // namespace engine
