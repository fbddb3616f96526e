#pragma once
// InputField: one line of editable text. A click focuses it; while focused, text typed this frame
// (InputDevice::Text) goes in at the caret, Backspace removes the character before the caret, Return (or
// keypad Enter) submits and ends the edit, Escape ends it, and losing the selection ends it too.
// Characters the content type does not allow, control characters and anything past `characterLimit`
// (code points; 0 for none) are dropped. The shown text (one `asteriskChar` a character for passwords) goes
// to `textComponent`; the placeholder shows while the text is empty.

#include <string>

#include "engine/core/CallList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric, Password };

    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    std::string asteriskChar = "*";  // shown for each character of a password (UTF-8)
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int caretPosition = 0;    // in code points
    CallList onValueChanged;  // the new text
    CallList onEndEdit;       // the text, when editing ends
    CallList onSubmit;        // the text, on Return

    static void Describe(Reflect<InputField>& r);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    /// Replaces the text (filtered like typing); onValueChanged gets it when it changed.
    void SetText(const std::string& value);

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool Accepts(char32_t c, const std::u32string& current, size_t at) const;
    void EndEdit();
    void UpdateLabel();
    bool focused_ = false;
};

template <>
struct EnumNames<InputField::ContentType> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "Standard"}, {1, "IntegerNumber"}, {2, "Alphanumeric"}, {3, "Password"}};
    }
};

}  // namespace engine
