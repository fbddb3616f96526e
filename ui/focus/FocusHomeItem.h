#pragma once
// FocusHomeItem: the Home key's target; the last one enabled gets the key.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace Tessel::Focus {

class FocusHomeItem : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<FocusHomeItem>& r);

    void OnDisable() override;
    void OnEnable() override;
    /// Clicks the element as a tap.
    virtual void OnHome();
};

}  // namespace Tessel::Focus
