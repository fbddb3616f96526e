/*
 * Closes the notice by one of two routes, chosen by what RewardVideo::Show returns: from the
 * video's callback if one was shown, or at once after a toast if not.
 */
#include "meta/map/AdComing.h"

#include "framework/localisation/LocalizedUtil.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Popup.h"
#include "meta/settings/RewardVideo.h"

using Tessel::Localization::LocalizedUtil;

namespace {
void ClosePopup(engine::GameObject* popup) {
    if (Popup* p = popup ? popup->GetComponent<Popup>() : nullptr) p->Close();
}
}  // namespace

void AdComing::OkClick() {
    engine::Ref<AdComing> self(this);
    // The result object is ignored, so every outcome closes alike; the Ref covers a notice that is
    // already gone.
    const bool shown = RewardVideo::Show([self](const Tessel::Data::Json::JObject&) {
        if (AdComing* notice = self.Get()) ClosePopup(notice->gameObject());
    });
    if (shown) return;
    CommonTip::Show(LocalizedUtil::t("WatchAd_NoVideo"));
    ClosePopup(gameObject());
}

void AdComing::Describe(engine::Reflect<AdComing>& r) {
    r.Base<engine::Behaviour>();
    r.Field("BeforePlay", &AdComing::BeforePlay);
    r.Method("OkClick", &AdComing::OkClick).Method("setWinNum", &AdComing::setWinNum);
}
