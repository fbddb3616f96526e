/*
 * Resizes the object through its transform's reflected field, without clamping: from 100 to 200,
 * an eased factor of 1.1 gives 210.
 */
#include "engine/tween/UiSizeTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/ReflectedField.h"

namespace engine {

void UiSizeTween::Describe(Reflect<UiSizeTween>& r) {
    r.Base<UiTween>();
    r.Field("from", &UiSizeTween::from).Field("to", &UiSizeTween::to);
}

void UiSizeTween::Sample(float eased) {
    ReflectedField field = ReflectedField::On(transform(), "sizeDelta", FieldKind::Vector2);
    if (Vector2* size = field.Get<Vector2>()) {
        *size = from + (to - from) * eased;
    } else if (!warned_) {
        // Sample runs again and again during a play, so the flag limits the warning to one per
        // component.
        warned_ = true;
        Debug::LogWarning("UiSizeTween on '" + name() +
                          "': its transform has no \"sizeDelta\"; nothing resizes.");
    }
}

}  // namespace engine
