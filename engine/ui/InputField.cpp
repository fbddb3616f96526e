/*
 * Edits one line of text while focused, filtering each character and telling listeners what
 * changed. A left click or ActivateInputField sets focused_; Update then applies the frame's typed
 * characters and keys, and Return, Escape, deselection or disabling ends the edit through EndEdit.
 * Typed text and SetText both pass through Accepts. The caret and the character limit count
 * decoded characters, not UTF-8 bytes.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool InputField::Accepts(char32_t c, const std::u32string& current, size_t at) const {
    if (c < 0x20 || c == 0x7F || c == 0xFFFD) return false;
    if (characterLimit > 0 && current.size() >= static_cast<size_t>(characterLimit)) return false;
    switch (contentType) {
        case ContentType::IntegerNumber:
            // A digit may not go in front of a leading minus: in "-5" a 3 is refused at position 0
            // and accepted at 1, giving "-35".
            if (c >= U'0' && c <= U'9') return !(at == 0 && !current.empty() && current[0] == U'-');
            return c == U'-' && at == 0 && (current.empty() || current[0] != U'-');
        case ContentType::Alphanumeric:
            return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        case ContentType::Standard:
        case ContentType::Password:
            return true;
    }
    return false;
}

void InputField::SetText(const std::string& value) {
    std::u32string in = utf8::Decode(value), out;
    // Each character is judged against what has been kept so far, so "a1-2" in an IntegerNumber
    // field becomes "12".
    for (char32_t c : in)
        if (Accepts(c, out, out.size())) out.push_back(c);
    std::string filtered = utf8::Encode(out);
    caretPosition = std::min(caretPosition, static_cast<int>(out.size()));
    // Text that filters to the current value raises no event, so a listener of onValueChanged that
    // sets the same text again does not loop.
    if (filtered == text) return;
    text = filtered;
    UpdateLabel();
    onValueChanged.Invoke(Value(text));
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable() || focused_) return;
    focused_ = true;
    caretPosition = static_cast<int>(utf8::Decode(text).size());
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    EndEdit();
}

void InputField::EndEdit() {
    // Cleared before the event, so a listener that deactivates or disables the field does not
    // raise onEndEdit a second time.
    focused_ = false;
    onEndEdit.Invoke(Value(text));
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    std::u32string t = utf8::Decode(text);
    // caretPosition can be out of step with the text, so it is clamped before it serves as an
    // index.
    size_t caret = static_cast<size_t>(std::clamp(caretPosition, 0, static_cast<int>(t.size())));
    bool changed = false;
    for (char32_t c : utf8::Decode(InputDevice::textThisFrame())) {
        if (c == U'\n' || c == U'\r') continue;  // one line; Return is read as a key
        if (!Accepts(c, t, caret)) continue;
        t.insert(t.begin() + static_cast<long>(caret), c);
        ++caret;
        changed = true;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && caret > 0) {
        t.erase(t.begin() + static_cast<long>(caret) - 1);
        --caret;
        changed = true;
    }
    caretPosition = static_cast<int>(caret);
    if (changed) {
        text = utf8::Encode(t);
        UpdateLabel();
        onValueChanged.Invoke(Value(text));
    }
    // Read after the typed characters, so text arriving in the same frame as Return is part of
    // what is submitted. Escape ends the edit without onSubmit and keeps the text.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        onSubmit.Invoke(Value(text));
        EndEdit();
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit();
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        if (contentType == ContentType::Password) {
            std::string hidden;
            // Counts decoded characters, so a two-byte "é" is hidden by a single asteriskChar.
            for (size_t n = utf8::Decode(text).size(); n > 0; --n) hidden += asteriskChar;
            label->text = hidden;
        } else {
            label->text = text;
        }
    }
    if (Graphic* p = placeholder.Get()) {
        bool show = text.empty();
        // LateUpdate comes through here each time it runs, so the placeholder is switched just
        // when its state differs.
        if (p->enabled() != show) p->SetEnabled(show);
    }
}

void InputField::Describe(Reflect<InputField>& r) {
    r.Base<Selectable>();
    r.Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("asteriskChar", &InputField::asteriskChar)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("caretPosition", &InputField::caretPosition)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSubmit", &InputField::onSubmit);
    r.Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Method("SetText", &InputField::SetText);
}

}  // namespace engine
