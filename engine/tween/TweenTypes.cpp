/*
 * Makes the tween components known to the type registry under their class names, one call for
 * each; a new kind needs its own line here, after UiTween, to be registered with the others.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/tween/UiAlphaTween.h"
#include "engine/tween/UiColorTween.h"
#include "engine/tween/UiMoveTween.h"
#include "engine/tween/UiScaleTween.h"
#include "engine/tween/UiSizeTween.h"

namespace engine {

void RegisterTweenTypes() {
    TypeRegistry::Register<UiTween>("UiTween");  // the base first: the kinds name it in Describe
    TypeRegistry::Register<UiMoveTween>("UiMoveTween");
    TypeRegistry::Register<UiScaleTween>("UiScaleTween");
    TypeRegistry::Register<UiColorTween>("UiColorTween");
    TypeRegistry::Register<UiAlphaTween>("UiAlphaTween");
    TypeRegistry::Register<UiSizeTween>("UiSizeTween");
}

}  // namespace engine
