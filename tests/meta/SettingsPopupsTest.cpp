// The settings popups from their shipped templates: the switches shown from the stored values, stored and
// reported when pressed, the redeem entry following the configuration, the board handed back on close; the
// language popup's ticks and its OK (the running language toasts, another is stored and the game quits);
// the level's settings button by board state; the battery icon; the texture replacement by screen height.

#include <gtest/gtest.h>

#include "client/Client.h"
#include "client/game-centre/ZentraCenter.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/json/JObject.h"
#include "framework/security/PlayerPrefsAES.h"
#include "level-flow/CommonPopup.h"
#include "meta/settings/BackgroundMusic.h"
#include "meta/settings/BatteryIcon.h"
#include "meta/settings/LanguagePopup.h"
#include "meta/settings/ResourceManager.h"
#include "meta/settings/SettingPopup.h"
#include "meta/settings/UISettings.h"
#include "tests/meta/MetaPopupFixture.h"

namespace metapopups {
namespace {

using Tessel::Security::PlayerPrefsAES;

// Opens the settings, level settings and language popups from their shipped templates, presses
// their bound buttons and reads what changed. The effects show up in saved values, the board's
// state, reported events, toasts and the scene-loading flag. Many of these are global, so tests
// set them before a popup opens, and the table tests destroy each row's popup before the next. The
// battery and texture tests also put the device's battery level and the screen size back at their
// end.
class SettingsPopups : public MetaPopupFixture {
protected:
    // The quit request and the game centre's address are static and outlive the fixture, so a
    // value left here would reach the next test.
    ~SettingsPopups() override {
        engine::Application::ClearQuitRequest();
        GameClient::ZentraCenter::BASE_URL.clear();
    }
    /// Runs the bindings of the button at `path` inside `root`, then a frame.
    void Press(engine::GameObject* root, const std::string& path) {
        // A failed ASSERT leaves only this function, which must return void for that, and the
        // calling test goes on. A null root ends in the same check as a path that is not found.
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        ASSERT_NE(t, nullptr) << path;
        auto* button = t->gameObject()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        // Invoke is called directly and does not depend on a player reaching the button, so a
        // hidden one is rejected here first.
        ASSERT_TRUE(t->gameObject()->activeInHierarchy()) << path << " is hidden";
        button->onClick.Invoke();
        h.Step();
    }
    engine::GameObject* OpenSettings() {
        engine::GameObject* popup = Open("Prefabs/Popups/SettingPopup", true, false);
        h.Step();
        return popup;
    }
    /// The scene's music object, as the map and the level have it.
    static BackgroundMusic* Music() {
        engine::GameObject* go = engine::GameObject::Create("BackgroundMusic");
        // The source is added first, so that it is already on the object when BackgroundMusic
        // starts.
        go->AddComponent<engine::AudioSource>();
        return go->AddComponent<BackgroundMusic>();
    }
};

TEST_F(SettingsPopups, TheSwitchesShowTheStoredValuesOnlyExactlyOneBeingOn) {
    struct Row {
        int music, sound;  // -1: missing
        // Only a stored 1 shows a switch as on; a missing key, 0 and 2 all show it as off.
        bool musicOn, soundOn;
    } rows[] = {{-1, -1, false, false}, {1, 0, true, false}, {0, 1, false, true}, {2, 1, false, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.music << " " << r.sound);
        for (auto [key, value] : {std::pair{"music_on", r.music}, std::pair{"sound_on", r.sound}}) {
            // The key is deleted for -1, because storing -1 would test an odd value and not a
            // missing one.
            if (value < 0)
                engine::PlayerPrefs::DeleteKey(key);
            else
                engine::PlayerPrefs::SetInt(key, value);
        }
        // Opened only after the values are stored, since the switches are checked as they first
        // appear.
        engine::GameObject* popup = OpenSettings();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup, "musicBtnOn"), r.musicOn);
        EXPECT_EQ(Shown(popup, "musicBtnOff"), !r.musicOn);
        EXPECT_EQ(Shown(popup, "soundBtnOn"), r.soundOn);
        EXPECT_EQ(Shown(popup, "soundBtnOff"), !r.soundOn);
        engine::DestroyImmediate(popup);
    }
}

TEST_F(SettingsPopups, PressingASwitchStoresItAndReportsIt) {
    Music();
    // Both start as on, and the rows build on each other: pressing the On button hides it and
    // shows the Off button, which the next row presses. Reordering the rows would press a hidden
    // button.
    engine::PlayerPrefs::SetInt("music_on", 1);
    engine::PlayerPrefs::SetInt("sound_on", 1);
    engine::GameObject* popup = OpenSettings();
    struct Row {
        const char* button;
        const char* key;
        int stored;
        // The event names are Chinese for "settings, background music" and "settings, game sound
        // effects". The parameter reads "enabled" with the new state, so turning a switch off
        // reports False.
        const char* event;
        const char* on;
    } rows[] = {
        {"musicBtnOn", "music_on", 0, "设置_背景音乐", "开启=False"},
        {"musicBtnOff", "music_on", 1, "设置_背景音乐", "开启=True"},
        {"soundBtnOn", "sound_on", 0, "设置_游戏音效", "开启=False"},
        {"soundBtnOff", "sound_on", 1, "设置_游戏音效", "开启=True"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        // Emptied before each press, so exactly one event must come from this press.
        events.clear();
        Press(popup, r.button);
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(r.key, -1), r.stored);
        // "musicBtn" and "soundBtn" are both eight letters long, so the cut leaves the switch's
        // name. After musicBtnOff stores 1, the button expected to show is musicBtnOn.
        const std::string other = std::string(r.button).substr(0, 8) + (r.stored ? "On" : "Off");
        EXPECT_TRUE(Shown(popup, other)) << "the switch shows its new state";
        EXPECT_FALSE(Shown(popup, r.button));
        ASSERT_EQ(EventsNamed(r.event).size(), 1u);
        EXPECT_EQ(EventsNamed(r.event)[0].params, std::vector<std::string>{r.on});
    }
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1) << "the sound is on again";
}

TEST_F(SettingsPopups, TheRedeemEntryFollowsTheConfigurationWhileTheGameCentreIsThere) {
    GameClient::ClientConfig& config = GameClient::Client::Ins()->Config();
    config.UpdateServerConfig(JObject{{"SupportCDKey", false}});
    // The address only has to be non-empty here: the test opens the redeem popup but sends no
    // code.
    GameClient::ZentraCenter::BASE_URL = "http://127.0.0.1:9";
    engine::GameObject* popup = OpenSettings();
    EXPECT_FALSE(Shown(popup, "codeObj"));
    // No frame runs between the update and the check, so the popup has to react within the call.
    config.UpdateServerConfig(JObject{{"SupportCDKey", true}});
    EXPECT_TRUE(Shown(popup, "codeObj")) << "an update while the popup is open shows it at once";
    Press(popup, "codeObj");
    EXPECT_NE(engine::GameObject::Find("Canvas/CDKPopup"), nullptr);
    config.UpdateServerConfig(JObject{{"SupportCDKey", false}});
    EXPECT_FALSE(Shown(popup, "codeObj"));

    // Without a game centre the entry could only fail: it stays hidden.
    GameClient::ZentraCenter::BASE_URL.clear();
    // The address is emptied while the popup is open, and the next update must already respect
    // that: a supported redeem code alone does not show the entry.
    config.UpdateServerConfig(JObject{{"SupportCDKey", true}});
    EXPECT_FALSE(Shown(popup, "codeObj"));
    engine::DestroyImmediate(popup);
    // Nothing is checked after this line. A listener that outlived its popup would run here on a
    // destroyed object.
    config.UpdateServerConfig(JObject{{"SupportCDKey", false}});  // a destroyed popup listens no more
}

TEST_F(SettingsPopups, CloseHandsTheBoardBackAndTheMapButtonLeavesWithoutALevelPopup) {
    BuildBoard();
    // The state the board is in while a popup lies over it. Close has to lead it back to waiting
    // for a swap, or the level would take no more moves.
    board->state = GAME_STATE::OPENING_POPUP;
    engine::GameObject* popup = OpenSettings();
    Press(popup, "Close");
    EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
    EXPECT_EQ(audio.played, std::vector<std::string>{"ButtonClick"});

    // Any level other than 0 would do: it makes the reset by the map button visible.
    Tuning().autoPopup = 12;
    popup = OpenSettings();
    Press(popup, "GoToMap");
    EXPECT_EQ(Tuning().autoPopup, 0);
    EXPECT_TRUE(SceneTransition::isLoading) << "on its way to the map";
}

// ---- the language popup
// ------------------------------------------------------------------------------------

struct LanguageRow {
    const char* lang;  // LangClick's text
    bool en, zht, zh;  // the ticks afterwards, from English
};

TEST_F(SettingsPopups, TheTickFollowsTheChoiceAndAnUnknownOneChangesNoTick) {
    engine::GameObject* popup = Open("Prefabs/Popups/LanguagePopup", true, false);
    h.Step();
    EXPECT_TRUE(Shown(popup, "english/Tick")) << "the running language, English";
    EXPECT_FALSE(Shown(popup, "chinese/Tick") || Shown(popup, "chinese1/Tick"));
    // The rows run in order on one popup, and the ticks carry over. "fr" and "ZH" keep the tick
    // that "zht" set, and the empty text keeps the one from "en".
    const LanguageRow rows[] = {{"zht", false, true, false}, {"fr", false, true, false},
                                {"ZH", false, true, false},  {"zh", false, false, true},
                                {"en", true, false, false},  {"", true, false, false}};
    for (const LanguageRow& r : rows) {
        SCOPED_TRACE(r.lang);
        popup->GetComponent<LanguagePopup>()->LangClick(r.lang);
        h.Step();
        EXPECT_EQ(Shown(popup, "english/Tick"), r.en);
        EXPECT_EQ(Shown(popup, "chinese/Tick"), r.zht);
        EXPECT_EQ(Shown(popup, "chinese1/Tick"), r.zh);
    }
    auto* lang = popup->GetComponent<LanguagePopup>();
    lang->LangClick("ZH");
    // An unknown name leaves the ticks alone but still changes the choice, so the ticks alone do
    // not tell what is chosen.
    EXPECT_EQ(lang->_currentLang, Tessel::Localization::LanguageEnum::unkonwn) << "names match with case";
}

TEST_F(SettingsPopups, OkWithTheRunningLanguageToastsAndAnotherIsStoredThenTheGameQuits) {
    engine::GameObject* popup = Open("Prefabs/Popups/LanguagePopup", true, false);
    h.Step();
    Press(popup, "english");
    // The choice equals the running language, so OK ends in a toast and neither asks nor stores
    // anything.
    Press(popup, "Ok");
    EXPECT_EQ(Tip(), "That language is already in use. Pick another one.");
    EXPECT_EQ(engine::GameObject::Find("Canvas/CommonPopup"), nullptr) << "no confirmation";
    EXPECT_EQ(PlayerPrefsAES::GetString("lang", "<none>"), "<none>");

    // Both fields are static, so what an earlier popup left in them could pass for this
    // confirmation.
    CommonPopup::_text.clear();
    CommonPopup::_onDone = nullptr;
    Press(popup, "chinese");
    Press(popup, "Ok");
    EXPECT_EQ(CommonPopup::_text, "The game will close to change the language. Open it again to play on.");
    ASSERT_TRUE(CommonPopup::_onDone) << "the confirmation asks first";
    EXPECT_EQ(PlayerPrefsAES::GetString("lang", "<none>"), "<none>") << "nothing stored before the player confirms";
    EXPECT_FALSE(engine::Application::quitRequested());
    // Calling the callback stands in for the player's consent. It must both store the language and
    // ask the game to quit, since the choice takes effect only at the next start.
    CommonPopup::_onDone();
    EXPECT_EQ(PlayerPrefsAES::GetString("lang", ""), "zht");
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(Tessel::Localization::Localization::Language(), Tessel::Localization::LanguageEnum::en)
        << "the running game keeps its language";
}

// ---- the level's settings button
// ---------------------------------------------------------------------------

TEST_F(SettingsPopups, TheLevelsSettingsButtonOpensOnlyWhileTheBoardWaitsForAMove) {
    BuildBoard();
    // `tween` is kept apart from the state because it blocks the popup by itself: the last row
    // waits for a swap and still must not open.
    struct Row {
        GAME_STATE state;
        bool tween;
        bool opens;
    } rows[] = {
        {GAME_STATE::PREPARING_LEVEL, false, false},         {GAME_STATE::WAITING_USER_SWAP, false, true},
        {GAME_STATE::PRE_WIN_AUTO_PLAYING, false, false},    {GAME_STATE::OPENING_POPUP, false, false},
        {GAME_STATE::NO_MATCHES_REGENERATING, false, false}, {GAME_STATE::DESTROYING_ITEMS, false, false},
        {GAME_STATE::WAITING_USER_SWAP, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(r.state) << (r.tween ? " during a tween" : ""));
        engine::GameObject* holder = engine::GameObject::Create("SettingsButton");
        auto* opener = holder->AddComponent<PopupOpener>();
        // Each row gets its own opener, so InsPopup can only report a popup opened by this row's
        // press.
        opener->popupPrefab = UResources::Load<engine::Template>("Prefabs/Popups/LevelSettingsPopup");
        auto* settings = holder->AddComponent<UISettings>();
        settings->board = engine::Ref<Board>(board);
        settings->settingsPopup = engine::Ref<IPopupOpener>(opener);
        board->state = r.state;
        board->isPlayTween = r.tween;
        audio.played.clear();
        settings->SettingsClick();
        // Checked before the frame runs: the state changes within the click itself, so a second
        // press in the same frame already finds the board busy. A refused press leaves the state
        // as it was.
        EXPECT_EQ(board->state, r.opens ? GAME_STATE::OPENING_POPUP : r.state);
        h.Step();
        EXPECT_EQ(opener->InsPopup() != nullptr, r.opens);
        EXPECT_EQ(audio.played.size(), r.opens ? 1u : 0u) << "a busy board ignores the press silently";
        if (engine::GameObject* popup = opener->InsPopup()) {
            // Reached only in the row that opens.
            Press(popup, "Close");
            EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP)
                << "the level's close hands the board back";
            engine::DestroyImmediate(popup);
        }
        engine::DestroyImmediate(holder);
        // The board is shared by all the rows, so the flag is cleared for the next one.
        board->isPlayTween = false;
    }
}

TEST_F(SettingsPopups, ReplayAsksTheMapForTheLevelsPopupAndTheMapButtonDoesNot) {
    struct Row {
        const char* button;
        // 3 is the value set before the press. Replay replaces it with the current level, while
        // this popup's map button leaves it alone, unlike the one in SettingPopup, which sets it
        // to 0.
        int autoPopup;
    } rows[] = {{"Replay", kLevel}, {"GoToMap", 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        // The flag stays true after the row before and would make the later check pass without any
        // press.
        SceneTransition::isLoading = false;
        Tuning().autoPopup = 3;
        engine::GameObject* popup = Open("Prefabs/Popups/LevelSettingsPopup", true, false);
        h.Step();
        audio.played.clear();
        Press(popup, r.button);
        EXPECT_EQ(Tuning().autoPopup, r.autoPopup);
        EXPECT_TRUE(SceneTransition::isLoading);
        EXPECT_EQ(audio.played, std::vector<std::string>{"ButtonClick"});
        engine::DestroyImmediate(popup);
    }
}

// ---- the battery icon
// --------------------------------------------------------------------------------------

TEST_F(SettingsPopups, TheBatteryGaugeShowsTheLevelAtOnceAndEveryThirtySecondsWhileShown) {
    // Set before the popup opens, because the first reading is checked without waiting for the
    // timer.
    engine::Device::SetBatteryLevel(0.5f);
    engine::GameObject* popup = Open("Prefabs/Popups/LevelSettingsPopup", true, false);
    h.Step();
    auto* fill = popup->transform()->Find("BatteryIcon/Fill")->gameObject()->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
    engine::Device::SetBatteryLevel(0.2f);
    // 29.5 s and then 30.1 s bracket the first refresh.
    h.RunFor(29.5);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
    h.RunFor(0.6);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.2f);
    engine::Device::SetBatteryLevel(std::nullopt);  // a platform that does not know
    // This reaches 60.1 s, just past the second refresh.
    h.RunFor(30);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0) << "an unknown level is an empty gauge";
    engine::Device::SetBatteryLevel(0.9f);
    popup->transform()->Find("BatteryIcon")->gameObject()->SetActive(false);
    // Longer than one period, so a timer still running would have written 0.9.
    h.RunFor(31);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0) << "no refresh while hidden";
    // The level belongs to the device and not to the popup, so it is set back to unknown for later
    // tests.
    engine::Device::SetBatteryLevel(std::nullopt);
}

// ---- the texture replacement
// -------------------------------------------------------------------------------

TEST_F(SettingsPopups, TheReplacementComesFromThe360pFolderOnScreens699PixelsHighOrLess) {
    struct Row {
        // 700 and 699 are the two sides of the limit.
        int height;
        const char* folder;
    } rows[] = {{1920, ""}, {720, ""}, {700, ""}, {699, "360p/"}, {640, "360p/"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.height);
        EXPECT_EQ(ResourceManager::Folder(r.height), r.folder);
        // The width keeps the 1080 by 1920 shape. Multiplying before the integer division matters:
        // 1080 * 640 / 1920 gives 360, while 640 / 1920 alone would be 0.
        engine::Screen::SetSize(1080 * r.height / 1920, r.height);
        auto texture = engine::Resources::Load<engine::Texture2D>("Sprites/UI/level_open");
        ASSERT_TRUE(texture);
        // The check further down compares with this number and not with a fixed one, so it holds
        // whatever the texture went through before.
        const uint64_t version = texture->version;
        auto raw =
            engine::Resources::Load<engine::TextAsset>(std::string(r.folder) + "MapTextures/level_open");
        ASSERT_TRUE(raw);
        // Decoded from the same file that the manager should pick, so the size and the pixels can
        // be compared exactly.
        auto expected = engine::Texture2D::Decode(raw->bytes, "png", nullptr);
        ASSERT_TRUE(expected);

        auto* manager = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
        // The missing entry comes first, so the second is replaced only if a failed load does not
        // end the task.
        manager->ReplacementTextures = {{"MapTextures/missing", texture},
                                        {"MapTextures/level_open", texture}};
        // Created in its scene's data, its fields are set before it wakes; here the task starts again.
        manager->StopAllCoroutines();
        // Started only now, when the list is filled. The earlier run began with the component,
        // before it had any entries.
        manager->StartCoroutine("ReplaceTextures");
        h.Step(6);
        EXPECT_TRUE(h.log().Contains("MapTextures/missing")) << "the missing entry is logged";
        EXPECT_EQ(texture->version, version + 1) << "replaced once, by the entry that exists";
        EXPECT_EQ(texture->width, expected->width);
        EXPECT_EQ(texture->Pixels(), expected->Pixels());
        // The texture keeps its own name, as the replacement changes its pixels in place and
        // whoever holds it sees the new image.
        EXPECT_EQ(texture->name, "level_open");
        engine::DestroyImmediate(manager->gameObject());
    }
    // The screen size is global, and the last row left it at 360 by 640.
    engine::Screen::SetSize(1080, 1920);
}

}  // namespace
}  // namespace metapopups
