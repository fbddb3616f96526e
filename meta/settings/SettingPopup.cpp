/*
 * Drives the popup's switches, its sub-popups and the redeem-code entry. Awake paints both
 * switches from the stored state; Start decides the code entry and then subscribes to
 * configuration changes, so CheckCode runs again on each one until OnDestroy drops the
 * subscription. A click on a switch repaints its pair of pictures, hands the new state to
 * BackgroundMusic and reports it. The two ways out change state outside the popup: GoToMap clears
 * Configure's autoPopup, CloseButtonClick sets the board's state.
 */
#include "meta/settings/SettingPopup.h"

#include "board/Board.h"
#include "client/Client.h"
#include "client/bridge/NativeModule.h"
#include "client/game-centre/ZentraCenter.h"
#include "game-data/config/Configure.h"
#include "game-data/events/StatEvent.h"
#include "game-data/services/GameServices.h"
#include "meta/settings/BackgroundMusic.h"

namespace {

// With both objects set, exactly one of the pair is active: isOn true shows `on` and hides `off`,
// false the reverse. Each reference is resolved on its own, so an unset half does not stop the
// other.
void Show(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off, bool isOn) {
    if (engine::GameObject* o = on.Get()) o->SetActive(isOn);
    if (engine::GameObject* o = off.Get()) o->SetActive(!isOn);
}

void OpenWithBackground(const engine::Ref<IPopupOpener>& opener) {
    if (IPopupOpener* o = opener.Get()) o->OpenPopup(true, false);
}

}  // namespace

void SettingPopup::Awake() {
    SetMusicBtnState(BackgroundMusic::IsOn(BackgroundMusic::kMusicSwitch));
    SetSoundBtnState(BackgroundMusic::IsOn(BackgroundMusic::kSoundSwitch));
}

void SettingPopup::Start() {
    CheckCode();
    if (GameClient::Client* client = GameClient::Client::Ins()) {
        engine::Ref<SettingPopup> self(this);
        // The listener holds a Ref and resolves it at each call, so a change reported after the
        // popup is gone does nothing. Without a client the token stays 0 and OnDestroy has nothing
        // to remove.
        changeToken_ = client->Config().AddOnChange([self] {
            if (SettingPopup* popup = self.Get()) popup->CheckCode();
        });
    }
}

void SettingPopup::OnDestroy() {
    if (changeToken_ == 0) return;
    // The client is looked up again because it may already be gone at teardown; then only the
    // token is cleared.
    if (GameClient::Client* client = GameClient::Client::Ins()) client->Config().RemoveOnChange(changeToken_);
    changeToken_ = 0;
}

void SettingPopup::CheckCode() {
    engine::GameObject* code = codeObj.Get();
    if (!code) return;
    // Codes are redeemed at the game centre: without its address the entry would only fail.
    GameClient::Client* client = GameClient::Client::Ins();
    // The client test comes first, so Config() is never reached without a client; the entry is
    // then hidden.
    code->SetActive(client && client->Config().SupportCDKey && !GameClient::ZentraCenter::BASE_URL.empty());
}

void SettingPopup::SetMusicBtnState(bool musicIsOn) {
    Show(musicBtnOn, musicBtnOff, musicIsOn);
}

void SettingPopup::SetSoundBtnState(bool soundIsOn) {
    Show(soundBtnOn, soundBtnOff, soundIsOn);
}

// isOn is the wanted state, not a request to flip the current one, so repeating a call with the
// same value leaves the switch as it is.
void SettingPopup::MusicBtnClick(bool isOn) {
    SetMusicBtnState(isOn);
    if (BackgroundMusic* music = BackgroundMusic::Ins()) music->SetMusicState(isOn);
    GameClient::StatEvent::设置_背景音乐.Trigger({{"开启", isOn}});
}

void SettingPopup::SoundBtnClick(bool isOn) {
    SetSoundBtnState(isOn);
    if (BackgroundMusic* music = BackgroundMusic::Ins()) music->SetAudioListenerState(isOn);
    GameClient::StatEvent::设置_游戏音效.Trigger({{"开启", isOn}});
}

void SettingPopup::LanguageBtnClick() {
    OpenWithBackground(langPopup);
}

void SettingPopup::CodeBtnClick() {
    OpenWithBackground(cdkPopup);
}

void SettingPopup::FeedbackBtnClick() {
    GameClient::Client* client = GameClient::Client::Ins();
    // Without a game centre there is no page: an empty address would open nothing anyway.
    const std::string url = GameClient::ZentraCenter::FeedBackURL();
    // HasModules is tested before Native() is used below.
    if (!client || !client->HasModules() || url.empty()) return;
    client->Native().OpenNativeView(url);
}

void SettingPopup::GoToMap() {
    // Cleared before the transition starts, so the map already finds 0; UISettingsPopup::Replay
    // puts a level number in the same field.
    if (Configure* tuning = Configure::instance()) tuning->autoPopup = 0;
    if (SceneTransition* transition = toMap.Get()) transition->PerformTransition();
}

void SettingPopup::CloseButtonClick() {
    GameServices::Audio().ButtonClickAudio();
    if (Board* board = Board::Ins()) board->state = GAME_STATE::WAITING_USER_SWAP;
}

void SettingPopup::Describe(engine::Reflect<SettingPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("musicBtnOn", &SettingPopup::musicBtnOn)
        .Field("musicBtnOff", &SettingPopup::musicBtnOff)
        .Field("soundBtnOn", &SettingPopup::soundBtnOn)
        .Field("soundBtnOff", &SettingPopup::soundBtnOff)
        .Field("cdkPopup", &SettingPopup::cdkPopup)
        .Field("langPopup", &SettingPopup::langPopup)
        .Field("codeObj", &SettingPopup::codeObj)
        .Field("toMap", &SettingPopup::toMap);
    r.Method("CheckCode", &SettingPopup::CheckCode)
        .Method("SetMusicBtnState", &SettingPopup::SetMusicBtnState)
        .Method("SetSoundBtnState", &SettingPopup::SetSoundBtnState)
        .Method("MusicBtnClick", &SettingPopup::MusicBtnClick)
        .Method("SoundBtnClick", &SettingPopup::SoundBtnClick)
        .Method("LanguageBtnClick", &SettingPopup::LanguageBtnClick)
        .Method("CodeBtnClick", &SettingPopup::CodeBtnClick)
        .Method("FeedbackBtnClick", &SettingPopup::FeedbackBtnClick)
        .Method("GoToMap", &SettingPopup::GoToMap)
        .Method("CloseButtonClick", &SettingPopup::CloseButtonClick);
}
