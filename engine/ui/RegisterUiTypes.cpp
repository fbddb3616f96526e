/*
 * Fills the type registry with the UI records and components, giving each the same string as its
 * C++ type name. Plain value records go in through RegisterStruct and components through Register.
 * Order matters where one type builds on another, since a base has to be known before the types
 * that take over its fields. The function holds no state and returns nothing.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/ui/Bevel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridAdapter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiTypes() {
    // Selectable has fields of the types ColorBlock, SpriteState and AnimationTriggers, so these
    // records are registered ahead of it.
    TypeRegistry::RegisterStruct<ColorBlock>("ColorBlock");
    TypeRegistry::RegisterStruct<SpriteState>("SpriteState");
    TypeRegistry::RegisterStruct<AnimationTriggers>("AnimationTriggers");
    TypeRegistry::RegisterStruct<RectOffset>("RectOffset");

    TypeRegistry::Register<RectTransform>("RectTransform");
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<CanvasScaler>("CanvasScaler");
    TypeRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<Mask>("Mask");
    TypeRegistry::Register<RectMask2D>("RectMask2D");
    // Bases first, so the kinds inherit their fields.
    TypeRegistry::Register<Graphic>("Graphic");
    TypeRegistry::Register<Image>("Image");
    TypeRegistry::Register<RawImage>("RawImage");
    TypeRegistry::Register<Text>("Text");
    TypeRegistry::Register<Outline>("Outline");
    TypeRegistry::Register<Shadow>("Shadow");
    TypeRegistry::Register<Gradient>("Gradient");
    TypeRegistry::Register<Bevel>("Bevel");
    // Slider's Describe pulls in this type's fields through Base<Selectable>(), so this line has
    // to stay above the Slider one. Moving it down would break the bases-first order for that
    // control.
    TypeRegistry::Register<Selectable>("Selectable");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<Toggle>("Toggle");
    TypeRegistry::Register<ToggleGroup>("ToggleGroup");
    TypeRegistry::Register<Slider>("Slider");
    TypeRegistry::Register<InputField>("InputField");
    // ScrollRect describes itself directly on Behaviour, not on Selectable, so its place does not
    // depend on the control lines above.
    TypeRegistry::Register<ScrollRect>("ScrollRect");
    TypeRegistry::Register<LayoutGroup>("LayoutGroup");
    TypeRegistry::Register<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup");
    TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::Register<GridAdapter>("GridAdapter");
    TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    TypeRegistry::Register<LayoutElement>("LayoutElement");
    TypeRegistry::Register<EventSystem>("EventSystem");
}

}  // namespace engine
