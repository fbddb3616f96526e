/*
 * Guards a text field with a snapshot: OnFocused takes the text, Update refreshes the snapshot
 * during editing and otherwise writes it back, and OnLostFocuse ends the guard.
 */
#include "ui/focus/FocusInputItem.h"

namespace Tessel::Focus {

void FocusInputItem::Describe(engine::Reflect<FocusInputItem>& r) {
    r.Base<FocusItem>();
    r.Field("inputItem", &FocusInputItem::inputItem).Field("strInput", &FocusInputItem::strInput);
}

void FocusInputItem::Awake() {
    FocusItem::Awake();
    // A field that is already set wins over the one on this element.
    if (!inputItem) inputItem = engine::Ref<engine::InputField>(GetComponent<engine::InputField>());
}

void FocusInputItem::OnFocused() {
    FocusItem::OnFocused();
    isFoucsed = true;
    if (engine::InputField* field = inputItem.Get()) strInput = field->text;
}

void FocusInputItem::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    isFoucsed = false;
}

void FocusInputItem::Update() {
    engine::InputField* field = inputItem.Get();
    if (!isFoucsed || !field) return;
    // With "abc" in the snapshot, typing "d" makes it "abcd"; a later change to "x" outside
    // editing is set back to "abcd".
    if (field->isFocused())
        strInput = field->text;
    else if (field->text != strInput)
        field->SetText(strInput);
}

}  // namespace Tessel::Focus
