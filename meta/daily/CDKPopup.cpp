/*
 * Sends the typed code to the game centre together with the app's identifiers, and turns the reply
 * into a reward popup or a toast. A flag spans the time from the press to the reply, and the reply
 * handler clears it.
 */
#include "meta/daily/CDKPopup.h"

#include "client/game-centre/ZentraCenter.h"
#include "client/game-centre/ZentraConfig.h"
#include "framework/localisation/LocalizedUtil.h"
#include "level-flow/CommonTip.h"
#include "meta/daily/GetItemPopup.h"

using GameClient::ZentraCenter;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

// A missing input field counts as empty text. This test comes before the one for a running
// request, so an empty press shows its tip even then.
void CDKPopup::EnterCDKBtnClick() {
    engine::InputField* field = inputField.Get();
    if (!field || field->text.empty()) {
        CommonTip::Show(Tessel::Localization::LocalizedUtil::t("CdkPopup_Enter_Something"));
        return;
    }
    // One request at a time: a second press would redeem the same code twice.
    if (requesting_) return;
    // Set before the request goes out: a reply that came at once would otherwise clear the flag
    // first and leave it stuck on true.
    requesting_ = true;
    // The app data, null before the game centre has it.
    const std::shared_ptr<GameClient::ZentraConfig> app = ZentraCenter::AppConfig;
    // Calls the given getter on the app data, or yields a null token without it, so the three keys
    // are always present. It captures `app` by reference and is used only within this call.
    auto appValue = [&app](std::string (GameClient::ZentraConfig::*get)() const) {
        return app ? JToken(((*app).*get)()) : JToken(static_cast<const char*>(nullptr));
    };
    JObject p;
    p.Add("appId", appValue(&GameClient::ZentraConfig::AppID));
    p.Add("uid", appValue(&GameClient::ZentraConfig::UDID));
    p.Add("pkgType", appValue(&GameClient::ZentraConfig::PkgType));
    p.Add("code", field->text);
    // The popup may be gone when the reply comes. The handler then skips the flag but still shows
    // the rewards or the error.
    engine::Ref<CDKPopup> self(this);
    ZentraCenter::RequestAPI(kAction, p,
                             [self](const std::optional<std::string>& netErr,
                                    const std::optional<std::string>& err, const JToken& ret) {
                                 if (CDKPopup* popup = self.Get()) popup->requesting_ = false;
                                 if (netErr) {
                                     CommonTip::Show(*netErr);
                                 } else if (err) {
                                     CommonTip::Show(*err);
                                 } else {
                                     GetItemPopup::Show(ret.OptArray(), true, nullptr);
                                 }
                             });
}

void CDKPopup::Describe(engine::Reflect<CDKPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("inputField", &CDKPopup::inputField);
    r.Method("EnterCDKBtnClick", &CDKPopup::EnterCDKBtnClick);
}
