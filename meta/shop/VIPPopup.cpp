#include "meta/shop/VIPPopup.h"

#include "client/Client.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "framework/localisation/LocalizedUtil.h"
#include "level-flow/CommonTip.h"
#include "meta/shop/VIPManager.h"

using Tessel::Localization::LocalizedUtil;
using Tessel::Localization::TextLocalizedHelper;

namespace {
constexpr const char* kAndroid = "_Android";

void OpenPage(const char* key) {
    GameClient::Client* client = GameClient::Client::Ins();
    const std::string url = client ? client->Config()[key].OptString() : std::string();
    if (url.empty() || !engine::Device::OpenURL(url))
        engine::Debug::LogWarning(std::string("VIPPopup: no page to open for ") + key);
}

void Localise(TextLocalizedHelper* helper, const std::string& key) {
    if (!helper) return;
    helper->Key += kAndroid;
    helper->setText();
    if (auto* label = helper->gameObject()->GetComponent<engine::Text>())
        label->text = VIPPopup::GetProductPrice(LocalizedUtil::t(key));
}
}  // namespace

// On the popup's first frame, after its labels have localised themselves with their plain keys.
void VIPPopup::Start() {
    Localise(btnText.Get(), "VipPopup_BtnTip_Android");
    Localise(longText.Get(), "VipPopup_LongText_Android");
}

void VIPPopup::ClickTrialBtn() {
    const VIPManager* manager = VIPManager::Ins();
    if (manager && manager->isVip()) CommonTip::Show(LocalizedUtil::t("Vip_Already"));
}

void VIPPopup::ClickTermsOfUseBtn() {
    OpenPage(TermsOfUseURL);
}

void VIPPopup::ClickPribacyPolicyBtn() {
    OpenPage(PribacyPolicyURL);
}

std::string VIPPopup::GetProductPrice(const std::string& defaultStr) {
    static const std::string placeholder = "{0}";
    std::string out = defaultStr;
    for (size_t at = out.find(placeholder); at != std::string::npos;
         at = out.find(placeholder, at + std::char_traits<char>::length(kPrice)))
        out.replace(at, placeholder.size(), kPrice);
    return out;
}

void VIPPopup::Describe(engine::Reflect<VIPPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("btnText", &VIPPopup::btnText).Field("longText", &VIPPopup::longText);
    r.Method("ClickTrialBtn", &VIPPopup::ClickTrialBtn)
        .Method("ClickTermsOfUseBtn", &VIPPopup::ClickTermsOfUseBtn)
        .Method("ClickPribacyPolicyBtn", &VIPPopup::ClickPribacyPolicyBtn);
}
