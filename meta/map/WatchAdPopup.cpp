/*
 * Runs a rewarded video from the popup's button and pays the coins once the video has been watched
 * to its end.
 */
#include "meta/map/WatchAdPopup.h"

#include "level-flow/Popup.h"
#include "meta/map/AdEntries.h"
#include "meta/settings/RewardVideo.h"

namespace {
void ClosePopup(engine::GameObject* popup) {
    if (Popup* p = popup ? popup->GetComponent<Popup>() : nullptr) p->Close();
}
}  // namespace

void WatchAdPopup::GoClick() {
    engine::Ref<WatchAdPopup> self(this);
    RewardVideo::Watch([self] {
        if (WatchAdPopup* popup = self.Get()) {
            if (engine::GameObject* button = popup->goBtn.Get()) button->SetActive(false);
            ClosePopup(popup->gameObject());
        }
        // Outside the check above, so the coins are paid even when the popup was destroyed while
        // the video played.
        AdEntries::PayCoins();
    });
}

void WatchAdPopup::Describe(engine::Reflect<WatchAdPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("goBtn", &WatchAdPopup::goBtn);
    r.Method("GoClick", &WatchAdPopup::GoClick);
}
