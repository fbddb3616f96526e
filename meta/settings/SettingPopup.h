#pragma once
// The general settings popup: the music and sound switches (shown from the stored "music_on" and
// "sound_on" when the popup is made), the language and redeem-code popups, the feedback page, the way to the
// map and closing. The redeem-code entry `codeObj` shows exactly while the client configuration supports
// redeem codes, also when a configuration update comes while the popup is open.

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game-data/services/IPopupOpener.h"
#include "level-flow/SceneTransition.h"

class SettingPopup : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> musicBtnOn, musicBtnOff, soundBtnOn, soundBtnOff;
    engine::Ref<IPopupOpener> cdkPopup, langPopup;
    /// The redeem-code entry; may be absent.
    engine::Ref<engine::GameObject> codeObj;
    engine::Ref<SceneTransition> toMap;

    /// Shows `codeObj` exactly when the configuration's SupportCDKey is true and a game centre is configured;
    /// nothing without `codeObj`.
    void CheckCode();
    void SetMusicBtnState(bool musicIsOn);
    void SetSoundBtnState(bool soundIsOn);
    /// Switches the music (stored, heard at once) and reports it.
    void MusicBtnClick(bool isOn);
    void SoundBtnClick(bool isOn);
    void LanguageBtnClick();
    void CodeBtnClick();
    /// The game centre's feedback page in the host's web view.
    void FeedbackBtnClick();
    /// To the map, with no level popup opened there.
    void GoToMap();
    /// The click sound; a board in the scene gets the player's moves again.
    void CloseButtonClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<SettingPopup>& r);

private:
    int changeToken_ = 0;  // 0: not listening to configuration changes
};
