// The meta-game's entries through the shipped scenes, headless, on the virtual clock and the desktop host:
// action points spent on the map, regenerated and stacked across restarts of the game on the same data
// directory; the action-point popup's six videos a day across midnight; the free-coins video through the
// reward popup that the splash's game data opens, and its 600 s gate; the music in the map and in a level.
// Screenshots of each popup are drawn offscreen, checked not blank and kept in the build tree.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "client/Client.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Button.h"
#include "framework/resources/UResources.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/progress/GameData.h"
#include "level-flow/Popup.h"
#include "level-flow/PopupOpener.h"
#include "level-flow/UILevel.h"
#include "level-flow/UILevelPopup.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/map/ActionPointManager.h"
#include "meta/map/ActionPointPopup.h"
#include "meta/map/MapScene.h"
#include "meta/settings/AnimatedButton.h"
#include "meta/settings/BackgroundMusic.h"
#include "tests/level-flow/scenario/BoardTouches.h"
#include "tests/level-flow/scenario/SceneFlowFixture.h"
#include "ui/widgets/UIGreyOut.h"

namespace metascenes {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using Tessel::Security::PlayerPrefsAES;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int64_t kMidnight = 1798588800;  // 2026-12-30 00:00:00 UTC

fs::path ShotDir() {
    const char* build = std::getenv("TESSEL_BINARY_DIR");
    fs::path dir = fs::path(build && *build ? build : TESSEL_BINARY_DIR_BUILT) / "artefacts" / "screenshots";
    fs::create_directories(dir);
    return dir;
}

struct MetaScenes : sceneflow::SceneFlow {
    MetaScenes() {
        engine::AudioSystem::Reset();  // plays of earlier tests' worlds stay out of this one's record
        h.SetTimeZoneOffset(0);
        h.SetUnixSeconds(kMidnight + 12 * 3600);
    }

    void Video(const char* how) {
        GameClient::DesktopHost::Settings s = host->settings();
        s.video = how;
        host->SetSettings(s);
    }
    void Tap(GameObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name;
        engine::Vector2 at = boardtouch::ScreenOfObject(target);
        ASSERT_TRUE(at.x > 0 && at.x < kWidth && at.y > 0 && at.y < kHeight)
            << target->name << " is off the screen";
        engine::InputDevice::MouseMove(at);
        engine::InputDevice::MouseButton(0, true);
        h.Step();
        engine::InputDevice::MouseButton(0, false);
        h.Step();
    }
    void Tap(GameObject* popup, const std::string& path) {
        engine::Transform* t = popup ? popup->transform()->Find(path) : nullptr;
        ASSERT_NE(t, nullptr) << path;
        Tap(t->gameObject());
    }
    /// Boots from the splash (as the first start or a restart of the game does) and taps through to the map.
    void ToTheMap() {
        ASSERT_TRUE(h.RunUntil([&] { return SceneName() == "Splash" && Find("Canvas/StartButton"); }, 3));
        h.RunFor(0.5);
        Tap(Find("Canvas/StartButton"));
        ASSERT_TRUE(h.RunUntil([&] { return SceneName() == "Map" && !SceneTransition::isLoading; }, 5));
        h.RunFor(0.5);
    }
    void Boot() {
        ASSERT_TRUE(h.LoadScene("Splash")) << h.log().Dump();
        ToTheMap();
    }
    /// Closes the game and starts it again `seconds` later on the same data directory.
    void Restart(int64_t seconds) {
        h.SetUnixSeconds(engine::Time::UnixSeconds() + seconds);
        GameClient::Client::Ins()->RestartGame();
        h.Step();
        ToTheMap();
    }
    /// A popup of the map opened by its template path, as the map's buttons open it.
    GameObject* OpenOnTheMap(const std::string& path) {
        auto* opener = GameObject::Create("Opener " + path)->AddComponent<PopupOpener>();
        opener->popupPrefab = UResources::Load<engine::Template>(path);
        EXPECT_TRUE(opener->popupPrefab) << path;
        opener->OpenPopup(true, true);
        h.RunFor(0.6);  // opened
        return opener->InsPopup();
    }
    static ActionPointManager& Points() { return *ActionPointManager::Ins(); }

    /// Draws the frame offscreen, keeps it, and checks it is a picture of many colours.
    void Shot(const std::string& name) {
        SCOPED_TRACE("screenshot " + name);
        std::string error;
        auto shot = engine::SdlRenderBackend::CreateOffscreen(kWidth, kHeight, &error);
        ASSERT_TRUE(shot) << error;
        engine::RenderQueue queue;
        engine::Renderer::BuildQueue(queue);
        shot->Draw(queue);
        ASSERT_TRUE(shot->SavePng((ShotDir() / (name + ".png")).string(), &error)) << error;
        std::set<uint32_t> colours;
        for (int y = 5; y < kHeight; y += 16)
            for (int x = 5; x < kWidth; x += 16) colours.insert(shot->ReadPixel(x, y) | 0xFF);
        EXPECT_GT(colours.size(), 40u) << "a drawn screen, not a blank one";
    }
};

TEST_F(MetaScenes, PointsSpentOnTheMapComeBackAcrossRestartsAndStackedEnergyKeepsItsEnd) {
    Boot();
    ASSERT_EQ(Points().CurrentAP(), 30) << "a first start has a full bar";
    const int64_t spentAt = engine::Time::UnixSeconds();
    // The map's level popup spends five from the cap: the period starts then, and is stored.
    ASSERT_TRUE(UILevel::ShowLevelPopup(1, MapScene::Ins()->levelPopup.Get()));
    h.RunFor(0.6);
    auto* popup = Find("Canvas")->GetComponentInChildren<UILevelPopup>();
    ASSERT_NE(popup, nullptr);
    popup->PlayButtonClick();
    ASSERT_TRUE(h.RunUntil([&] { return SceneName() == "Play" && !SceneTransition::isLoading; }, 5));
    EXPECT_EQ(Points().CurrentAP(), 25);
    EXPECT_EQ(PlayerPrefsAES::GetLong("LastAddAPTime", 0), spentAt);
    auto* music = GameObject::Find("BackgroundMusic");
    ASSERT_NE(music, nullptr) << "the level has its music";
    EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->isPlaying());

    // Closed for 1000 s: two points, and the next one 260 s after the start.
    Restart(1000);
    EXPECT_EQ(Points().CurrentAP(), 27);
    EXPECT_EQ(PlayerPrefsAES::GetLong("LastAddAPTime", 0), spentAt + 840);
    EXPECT_EQ(Points().RemainTime(), spentAt + 840 + 420 - engine::Time::UnixSeconds())
        << "the countdown and the ticker agree";
    Restart(100);
    EXPECT_EQ(Points().CurrentAP(), 27) << "a restart mid-period loses nothing";
    h.RunFor(160);
    EXPECT_EQ(Points().CurrentAP(), 28);

    // Two infinite periods bought 100 s apart, then restarts.
    GameData::Ins()->SetAmount(RewardType::PlayCoin, 1000);
    GameObject* ap = OpenOnTheMap("Prefabs/Popups/ActionPointPopup");
    ASSERT_NE(ap, nullptr);
    Tap(ap, "Offer4");
    const int64_t bought = engine::Time::UnixSeconds();
    h.RunFor(100);
    Tap(ap, "Offer4");
    EXPECT_EQ(GameData::Ins()->GetPlayerCoin(), 400);
    EXPECT_NEAR(static_cast<double>(Points().RemainInfiniteTime), 3500, 2);
    Restart(50);
    EXPECT_TRUE(Points().IsInfiniteAP());
    EXPECT_EQ(Points().RemainInfiniteTime, bought + 3600 - engine::Time::UnixSeconds());
    Restart(1700);
    EXPECT_TRUE(Points().IsInfiniteAP()) << "past the first period of the stack";
    EXPECT_EQ(Points().RemainInfiniteTime, bought + 3600 - engine::Time::UnixSeconds());
    Restart(2000);
    EXPECT_FALSE(Points().IsInfiniteAP());
}

TEST_F(MetaScenes, SixVideosADayOnTheActionPointPopupAndSixAgainAfterMidnight) {
    h.SetUnixSeconds(kMidnight + 23 * 3600 + 50 * 60);
    Boot();
    Video("watch");
    GameObject* popup = OpenOnTheMap("Prefabs/Popups/ActionPointPopup");
    ASSERT_NE(popup, nullptr);
    Shot("action-point-popup");
    auto* shown = popup->GetComponent<ActionPointPopup>();
    const int points = Points().CurrentAP();
    for (int k = 0; k < 6; ++k) {
        Tap(popup, "WatchADButton");
        h.RunFor(5.5);  // the press, the desktop's 5 s advert and its answer a frame later
    }
    EXPECT_EQ(Points().CurrentAP(), points + 30);
    EXPECT_EQ(shown->timestext->text, "0");
    GameObject* button = shown->WatchADButton.Get();
    EXPECT_TRUE(TesselUI::UIGreyOut::IsGrey(button->GetComponent<engine::Image>()));
    EXPECT_FALSE(button->GetComponent<AnimatedButton>()->interactable);
    Tap(popup, "WatchADButton");
    h.RunFor(5.5);
    EXPECT_EQ(Points().CurrentAP(), points + 30) << "none left today";
    engine::Destroy(popup);

    // The last video at 23:5x; the popup opened again at 00:01 has six.
    h.SetUnixSeconds(kMidnight + 86400 + 60);
    popup = OpenOnTheMap("Prefabs/Popups/ActionPointPopup");
    EXPECT_EQ(popup->GetComponent<ActionPointPopup>()->timestext->text, "6");
    Video("skip");
    Tap(popup, "WatchADButton");
    h.RunFor(0.3);
    EXPECT_EQ(popup->GetComponent<ActionPointPopup>()->timestext->text, "6")
        << "a video left early counts nothing";
}

TEST_F(MetaScenes, TheFreeCoinsVideoPaysThroughTheRewardPopupAndClosesItsGateFor600Seconds) {
    Boot();
    Video("watch");
    GameData::Ins()->SetAmount(RewardType::PlayCoin, 0);
    ASSERT_TRUE(GameData::Ins()->GetMapAdStatus());
    MapScene::Ins()->WatchAdClick();
    GameObject* reward = nullptr;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            auto* p = Find("Canvas") ? Find("Canvas")->GetComponentInChildren<GetItemPopup>() : nullptr;
            reward = p ? p->gameObject() : nullptr;
            return reward != nullptr;
        },
        7))
        << "the reward popup opens through the splash's opener";
    h.RunFor(0.6);
    EXPECT_EQ(GameData::Ins()->GetPlayerCoin(), 10);
    EXPECT_FALSE(GameData::Ins()->GetMapAdStatus());
    Shot("reward-popup");
    Tap(reward, "getBtn");
    h.RunFor(2);
    EXPECT_EQ(Find("Canvas")->GetComponentInChildren<GetItemPopup>(), nullptr) << "closed after the landing";
    h.SetUnixSeconds(engine::Time::UnixSeconds() + 590);
    EXPECT_FALSE(GameData::Ins()->GetMapAdStatus());
    h.SetUnixSeconds(engine::Time::UnixSeconds() + 11);
    EXPECT_TRUE(GameData::Ins()->GetMapAdStatus());

    // The map's music pauses while the advert shows, and goes on after it.
    auto* music = GameObject::Find("BackgroundMusic")->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(music->isPlaying());
    const double before = engine::AudioSystem::Now();
    MapScene::Ins()->WatchAdClick();
    h.RunFor(5.5);
    EXPECT_TRUE(music->isPlaying());
    int pauses = 0, resumed = 0;
    for (const auto& play : engine::AudioSystem::recorder()->plays())
        if (play.source == "BackgroundMusic")
            for (const auto& span : play.pauses)
                if (span.at >= before) {
                    ++pauses;
                    resumed += span.resumedAt >= span.at ? 1 : 0;
                }
    EXPECT_EQ(pauses, 1) << "paused for the advert";
    EXPECT_EQ(resumed, 1) << "and resumed after it";
}

TEST_F(MetaScenes, TheVideoPopupsShowOnTheMap) {
    Boot();
    Video("watch");
    GameData::Ins()->SetAmount(RewardType::PlayCoin, 0);
    GameObject* watch = OpenOnTheMap("Prefabs/Popups/WatchAdPopup");
    ASSERT_NE(watch, nullptr);
    Shot("watch-ad-popup");
    Tap(watch, "goBtn");
    h.RunFor(6.5);
    EXPECT_EQ(GameData::Ins()->GetPlayerCoin(), 10);
    GameObject* coming = OpenOnTheMap("Prefabs/Popups/AdComing");
    ASSERT_NE(coming, nullptr);
    Shot("ad-coming");
    engine::Ref<GameObject> notice(coming);
    Tap(coming, "OkButton");
    h.RunFor(6);
    EXPECT_FALSE(notice) << "closed when the advert ended";
    EXPECT_EQ(GameData::Ins()->GetPlayerCoin(), 10) << "no reward for the notice";
}

TEST_F(MetaScenes, EachPopupOpensAndClosesByItsAnimatorAndHasAClosingControl) {
    Boot();
    for (const char* path : {"Prefabs/Popups/ActionPointPopup", "Prefabs/Popups/GetItemPopup",
                             "Prefabs/Popups/WatchAdPopup", "Prefabs/Popups/AdComing"}) {
        SCOPED_TRACE(path);
        auto prefab = UResources::Load<engine::Template>(path);
        ASSERT_TRUE(prefab);
        GameObject* popup = engine::Instantiate(prefab, Find("Canvas")->transform(), false);
        ASSERT_NE(popup->GetComponent<Popup>(), nullptr);
        auto* animator = popup->GetComponent<engine::Animator>();
        ASSERT_TRUE(animator && animator->controller);
        EXPECT_EQ(animator->GetCurrentStateName(), "Open");
        EXPECT_GE(animator->controller->FindState("Close"), 0);
        int closers = 0;
        for (engine::Button* button : popup->GetComponentsInChildren<engine::Button>(true))
            for (const engine::CallBinding& b : button->onClick.bindings)
                if (b.target.Get() == popup && b.method.find("Close") != std::string::npos) ++closers;
        if (std::string(path) == "Prefabs/Popups/AdComing") closers += 1;  // its OK closes it
        EXPECT_GE(closers, 1);
        engine::Destroy(popup);
        h.Step();
    }
}

}  // namespace
}  // namespace metascenes
