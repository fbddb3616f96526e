#pragma once
// Tweens the object's local scale from `from` to `to`.

#include "engine/tween/UiTween.h"

namespace engine {

class UiScaleTween : public UiTween {
public:
    Vector3 from{1, 1, 1};
    Vector3 to{1, 1, 1};

    static void Describe(Reflect<UiScaleTween>& r);

protected:
    void Sample(float eased) override;
};

}  // namespace engine
