/*
 * Asks for a review through the native client on a click, and closes the popup once the app
 * resumes or regains focus.
 */
#include "meta/map/FiveStarPopup.h"

#include "client/Client.h"
#include "framework/security/PlayerPrefsAES.h"
#include "level-flow/Popup.h"
#include "meta/map/MapScene.h"

void FiveStarPopup::LikeBtnClick() {
    if (GameClient::Client* client = GameClient::Client::Ins()) client->Native().Review();
    // Records the click, not a review: it is stored even when there is no client to ask.
    Tessel::Security::PlayerPrefsAES::SetBool(MapScene::kHadAlreadyReview, true);
}

void FiveStarPopup::OnApplicationPause(bool paused) {
    if (!paused)
        if (auto* popup = GetComponent<Popup>()) popup->Close();
}

void FiveStarPopup::OnApplicationFocus(bool focused) {
    if (focused)
        if (auto* popup = GetComponent<Popup>()) popup->Close();
}

void FiveStarPopup::Describe(engine::Reflect<FiveStarPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Method("LikeBtnClick", &FiveStarPopup::LikeBtnClick);
}
