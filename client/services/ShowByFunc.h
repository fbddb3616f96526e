#pragma once
// Shows or hides objects by asking another component a yes-or-no question by name, once, when created: the
// question is a method without argument listed with engine::Question in the target type's Describe. With no
// Targets it shows or hides its own object.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace GameClient {

class ShowByFunc : public engine::Behaviour {
public:
    engine::Ref<engine::Component> InvokeTarget;
    std::string FuncName;
    /// The answer that shows the targets (the other one hides them).
    bool Show = true;
    std::vector<engine::Ref<engine::GameObject>> Targets;

    void Awake() override;
    static void Describe(engine::Reflect<ShowByFunc>& r);
};

}  // namespace GameClient
