/*
 * Keeps the starter-pack button on the map while the stored flag is unset, and opens the popup
 * variant that fits the configuration. StarterpackPopup writes that flag and hides this object
 * through the singleton.
 */
#include "meta/shop/StarterpackBtn.h"

#include "client/Client.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/data/Defines.h"
#include "game-data/events/StatEvent.h"

bool StarterpackBtn::Obtained() {
    return Tessel::Security::PlayerPrefsAES::GetBool(GameClient::Defines::hadAlreadyPayStarterpack, false);
}

void StarterpackBtn::Awake() {
    // This override replaces the base's Awake, so the base has to be called explicitly.
    Singleton<StarterpackBtn>::Awake();
    if (Obtained()) gameObject()->SetActive(false);
}

void StarterpackBtn::StarterPackBtnClick() {
    GameClient::Client* client = GameClient::Client::Ins();
    // No client counts as no purchases and selects the video variant.
    const bool iap = client && client->Config().SupportIAP;
    IPopupOpener* opener = (iap ? starterpackPopupIap : starterpackPopup).Get();
    // As the map's other buttons: a second press while the popup is open opens no second one.
    if (!opener || opener->InsPopup()) return;
    opener->OpenPopup(true, true);
    // Ignored presses return above and are not reported.
    GameClient::StatEvent::新手礼包.Trigger();
}

void StarterpackBtn::Describe(engine::Reflect<StarterpackBtn>& r) {
    r.Base<engine::Behaviour>();
    r.Field("starterpackPopup", &StarterpackBtn::starterpackPopup)
        .Field("starterpackPopupIap", &StarterpackBtn::starterpackPopupIap)
        .Field("btn", &StarterpackBtn::btn);
    r.Method("StarterPackBtnClick", &StarterpackBtn::StarterPackBtnClick);
}
