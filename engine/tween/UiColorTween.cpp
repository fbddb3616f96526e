/*
 * Blends two colours and writes the result straight into the object's reflected field, looked up
 * at each sample; if no pointer comes back, the sample does nothing.
 */
#include "engine/tween/UiColorTween.h"

#include "engine/tween/ReflectedField.h"
#include "engine/tween/TweenNode.h"

namespace engine {

void UiColorTween::Describe(Reflect<UiColorTween>& r) {
    r.Base<UiTween>();
    r.Field("from", &UiColorTween::from).Field("to", &UiColorTween::to);
}

void UiColorTween::Sample(float eased) {
    ReflectedField field = ReflectedField::Find(gameObject(), "color", FieldKind::Color);
    if (Color* c = field.Get<Color>()) *c = tween_detail::LerpValue(from, to, eased);
}

}  // namespace engine
