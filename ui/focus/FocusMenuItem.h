#pragma once
// FocusMenuItem: the Menu key's target; the last one enabled gets the key.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace Tessel::Focus {

class FocusMenuItem : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<FocusMenuItem>& r);

    void OnDisable() override;
    void OnEnable() override;
    /// Clicks the element as a tap.
    virtual void OnMenu();
};

}  // namespace Tessel::Focus
