/*
 * Blends from `from` to `to` without clamping and looks the alpha field up again on the object at
 * each sample.
 */
#include "engine/tween/UiAlphaTween.h"

#include "engine/tween/ReflectedField.h"

namespace engine {

void UiAlphaTween::Describe(Reflect<UiAlphaTween>& r) {
    r.Base<UiTween>();
    r.Field("from", &UiAlphaTween::from).Field("to", &UiAlphaTween::to);
}

void UiAlphaTween::Sample(float eased) {
    ReflectedField::FindAlpha(gameObject()).SetAlpha(Mathf::LerpUnclamped(from, to, eased));
}

}  // namespace engine
