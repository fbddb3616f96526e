#pragma once
// FocusCancelItem: the Back target of a screen. The last one enabled is the active one; Back released
// clicks its element as a tap (its close button).

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "ui/focus/FocusRoot.h"

namespace Tessel::Focus {

class FocusCancelItem : public engine::Behaviour {
public:
    engine::Ref<FocusRoot> Root;

    static void Describe(engine::Reflect<FocusCancelItem>& r);

    virtual void OnBackUp();
    void OnDisable() override;
    virtual void FindRoot();
    virtual void OnBackDown() {}
    void OnEnable() override;

private:
    engine::Coroutine Register();
};

}  // namespace Tessel::Focus
