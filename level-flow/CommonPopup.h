#pragma once
// CommonPopup: the message popup with one OK button. CommonPopup::Show(text, onDone) opens it through the
// persistent GameData's `commonPopup` opener (with its own dimmed background); the popup shows the text when
// it starts, and OK calls onDone (when one was given) and closes it. The stored text and callback stay until
// the next Show replaces them.

#include <functional>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

class CommonPopup : public engine::Behaviour {
public:
    /// The message label.
    engine::Ref<engine::Text> text;

    static inline std::string _text;
    static inline std::function<void()> _onDone;

    static void Show(const std::string& text, std::function<void()> onDone);
    /// Bound to the OK button. Acts once per popup: a second tap while it closes does nothing.
    void OkClick();

    void Start() override;

    static void Describe(engine::Reflect<CommonPopup>& r);

private:
    bool done_ = false;
};
