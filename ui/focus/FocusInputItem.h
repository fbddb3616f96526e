#pragma once
// FocusInputItem: a focus item on a text field. While the navigation rests on it, the field's text changes
// only through editing: a change made while it is not being edited is undone in the next frame.

#include <string>

#include "engine/ui/InputField.h"
#include "ui/focus/FocusItem.h"

namespace Tessel::Focus {

class FocusInputItem : public FocusItem {
public:
    engine::Ref<engine::InputField> inputItem;
    std::string strInput;
    bool isFoucsed = false;

    static void Describe(engine::Reflect<FocusInputItem>& r);

    void OnLostFocuse() override;
    void Awake() override;
    void OnFocused() override;
    void Update() override;
};

}  // namespace Tessel::Focus
