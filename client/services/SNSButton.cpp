#include "client/services/SNSButton.h"

#include "client/Client.h"
#include "engine/core/GameObject.h"
#include "framework/security/PlayerPrefsAES.h"
#include "level-flow/CommonTip.h"
#include "ui/widgets/UIGreyOut.h"

namespace GameClient {

using Tessel::Security::PlayerPrefsAES;

std::string SNSButton::TypeName(SNSType type) {
    return type == SNSType::Google ? "Google" : "Facebook";
}

std::string SNSButton::StateKey() const {
    return "SNS_" + TypeName(type);
}

void SNSButton::SetIconState(bool state) {
    engine::Image* icon = _icon.Get();
    if (!icon) return;
    TesselUI::UIGreyOut::SetGreyMaterail(icon, state);
    icon->raycastTarget = !state;
}

void SNSButton::Start() {
    _icon = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
    SetIconState(PlayerPrefsAES::GetBool(StateKey(), false));
}

void SNSButton::OnPointerClick(engine::PointerEventData&) {
    Client* client = Client::Ins();
    if (!client) return;
    engine::Ref<SNSButton> self(this);
    // The connection is the network's, not the screen's: stored even when the button went meanwhile.
    client->Native().ConnectSNS(TypeName(type),
                                [self, key = StateKey()](const Tessel::Data::Json::JObject& answer) {
                                    if (answer != nullptr && answer["Status"].OptBool(false)) {
                                        if (SNSButton* button = self.Get()) button->SetIconState(true);
                                        PlayerPrefsAES::SetBool(key, true);
                                    } else {
                                        CommonTip::Show("Connect Failed!");
                                    }
                                });
}

void SNSButton::Describe(engine::Reflect<SNSButton>& r) {
    r.Base<engine::Behaviour>();
    r.Field("type", &SNSButton::type).Field("_icon", &SNSButton::_icon);
}

}  // namespace GameClient
