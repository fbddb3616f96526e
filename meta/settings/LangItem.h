#pragma once
// One entry of the language popup: its tick shows with a short scale-down from 1.5 when chosen.

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

class LangItem : public engine::Behaviour {
public:
    static constexpr float kTickScale = 1.5f, kTickTime = 0.3f;

    /// The check mark of the entry.
    engine::Ref<engine::GameObject> tick;

    /// Nothing when the tick shows already; else shows it, scaling from 1.5 back to its own scale.
    void ShowTick();
    void HideTick();

    static void Describe(engine::Reflect<LangItem>& r);
};
