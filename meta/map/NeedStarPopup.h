#pragma once
// The levels played with fewer than three stars, each with a button that opens its pre-level popup; a tip
// when there is none.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "ui/widgets/SimpleScroller.h"

class NeedStarPopup : public engine::Behaviour {
public:
    engine::Ref<TesselUI::SimpleScroller> scroller;
    engine::Ref<engine::GameObject> tip;

    void Start() override;
    static void Describe(engine::Reflect<NeedStarPopup>& r);
};
