#pragma once
// Tweens the object's local position from `from` to `to`.

#include "engine/tween/UiTween.h"

namespace engine {

class UiMoveTween : public UiTween {
public:
    Vector3 from;
    Vector3 to;

    static void Describe(Reflect<UiMoveTween>& r);

protected:
    void Sample(float eased) override;
};

}  // namespace engine
