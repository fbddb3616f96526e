/*
 * Places the object on the unclamped line through `from` and `to`, so overshooting eases carry it
 * past either end.
 */
#include "engine/tween/UiMoveTween.h"

#include "engine/core/Transform.h"

namespace engine {

void UiMoveTween::Describe(Reflect<UiMoveTween>& r) {
    r.Base<UiTween>();
    r.Field("from", &UiMoveTween::from).Field("to", &UiMoveTween::to);
}

void UiMoveTween::Sample(float eased) {
    transform()->SetLocalPosition(Vector3::LerpUnclamped(from, to, eased));
}

}  // namespace engine
