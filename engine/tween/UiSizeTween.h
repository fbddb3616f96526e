#pragma once
// Tweens the object's rect size (the "sizeDelta" field of its transform's registered type); an object whose
// transform has no such field is left alone, with one log line.

#include "engine/tween/UiTween.h"

namespace engine {

class UiSizeTween : public UiTween {
public:
    Vector2 from;
    Vector2 to;

    static void Describe(Reflect<UiSizeTween>& r);

protected:
    void Sample(float eased) override;

private:
    bool warned_ = false;
};

}  // namespace engine
