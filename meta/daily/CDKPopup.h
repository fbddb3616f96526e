#pragma once
// The redeem-code popup: the typed code goes to the game centre ("Client.UseRedeemCode") as it stands,
// untrimmed; its rewards show in the reward popup (with the video doubling), a failure as a toast of the
// text the request layer or the server gives. The popup stays open and keeps the text. A press while a
// request of this popup runs sends nothing.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/InputField.h"

class CDKPopup : public engine::Behaviour {
public:
    static constexpr const char* kAction = "Client.UseRedeemCode";

    engine::Ref<engine::InputField> inputField;

    void EnterCDKBtnClick();
    /// Whether a request of this popup runs.
    bool requesting() const { return requesting_; }

    static void Describe(engine::Reflect<CDKPopup>& r);

private:
    bool requesting_ = false;
};
