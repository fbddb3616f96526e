/*
 * Writes an unclamped blend of two scales: from 1 to 2, an eased factor of 1.1 gives 2.1.
 */
#include "engine/tween/UiScaleTween.h"

#include "engine/core/Transform.h"

namespace engine {

void UiScaleTween::Describe(Reflect<UiScaleTween>& r) {
    r.Base<UiTween>();
    r.Field("from", &UiScaleTween::from).Field("to", &UiScaleTween::to);
}

void UiScaleTween::Sample(float eased) {
    transform()->SetLocalScale(Vector3::LerpUnclamped(from, to, eased));
}

}  // namespace engine
