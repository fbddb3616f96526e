#pragma once
// A headless Play-like scene for the popups that end a level: the screens fixture's canvas with the shipped
// in-level display, the camera holder, the game data, a small real board, the English texts, and recording
// stand-ins for the client host (adverts, purchases, configuration), the sounds, the music, the VIP flag,
// the interstitial service, the reward popup and the analytics events.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "board/Board.h"
#include "board/RegisterBoardTypes.h"
#include "ui/focus/RegisterFocusTypes.h"
#include "board/services/JustForGetCamera.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "framework/resources/UResources.h"
#include "game-data/GameDataBoot.h"
#include "game-data/config/Configure.h"
#include "game-data/events/StatEvent.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/LString.h"
#include "level-flow/PopupOpener.h"
#include "level-flow/SceneTransition.h"
#include "level-flow/UITop.h"
#include "tests/board/LevelText.h"

namespace endings {

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;

// ---- recording stand-ins -----------------------------------------------------------------------------------

/// Videos: ready or not; a shown video starts at once and ends when the test says so.
class FakeAds : public IAdsModule {
public:
    bool ready = false;
    int shown = 0;
    std::vector<std::string> placements;
    // Finish callbacks not yet answered, oldest first. After two ShowVideo calls, the first Finish
    // answers the first video.
    std::vector<Answer> pending;

    bool IsVideoReady(const std::string&) override { return ready; }
    void ShowVideo(const std::string& placement, Answer start, Answer finish) override {
        ++shown;
        placements.push_back(placement);
        // Runs inside ShowVideo, before the finish callback is queued, so a start callback cannot
        // end its own video.
        if (start) start(JObject());
        pending.push_back(std::move(finish));
    }
    /// Ends the oldest video with `answer`.
    void Finish(const JObject& answer) {
        ASSERT_FALSE(pending.empty());
        // Moved out and erased before the call, because the callback may show another video and so
        // change the vector while it runs.
        Answer finish = std::move(pending.front());
        pending.erase(pending.begin());
        if (finish) finish(answer);
    }
};

class FakeProduct : public IIAPProduct {
public:
    std::vector<Goods> pending;
    // One flag for each request, in request order. Deliver does not shorten this list, so its
    // indexes stop matching pending after the first delivery.
    std::vector<bool> online;
    void Consumable(Goods callback, bool isOnline) override {
        pending.push_back(std::move(callback));
        online.push_back(isOnline);
    }
    void Deliver(const JArray& goods) {
        ASSERT_FALSE(pending.empty());
        // Taken off the queue first, as in FakeAds::Finish, so a callback may start another
        // purchase.
        Goods cb = std::move(pending.front());
        pending.erase(pending.begin());
        cb(goods);
    }
};

class FakeIAP : public IIAPModule {
public:
    // Null until a test sets it, and then every store lookup returns no product.
    std::shared_ptr<FakeProduct> product;
    std::vector<std::string> asked;
    std::shared_ptr<IIAPProduct> FindProductByStoreID(const std::string& storeID) override {
        // Recorded even when product is null, so a failed lookup can still be checked.
        asked.push_back(storeID);
        return product;
    }
};

class FakeConfig : public IClientConfig {
public:
    bool supportIAP = false;
    bool IsSupportIAP() const override { return supportIAP; }
};

class FakeClient : public IClientHost {
public:
    // Handed out by reference, so a flag changed here in mid-test is seen by the next call through
    // IClientHost.
    FakeAds ads;
    FakeIAP iap;
    FakeConfig config;
    IAdsModule& Ads() override { return ads; }
    IIAPModule& IAP() override { return iap; }
    IClientConfig& Config() override { return config; }
};

class RecordingAudio : public IAudioManager {
public:
    // One list for all sounds, which lets a test check their order as well as their number.
    std::vector<std::string> played;
    void ButtonClickAudio() override { played.push_back("ButtonClick"); }
    void CoinPayAudio() override { played.push_back("CoinPay"); }
    void Star1Audio() override { played.push_back("Star1"); }
    void Star2Audio() override { played.push_back("Star2"); }
    void Star3Audio() override { played.push_back("Star3"); }
};

class FakeVip : public IVIPManager {
public:
    bool vip = false;
    bool isVip() const override { return vip; }
};

class FakeMusic : public IBackgroundMusic {
public:
    int paused = 0, resumed = 0;
    void ADStart() override { ++paused; }
    void ADFinish() override { ++resumed; }
};

class FakeCommon : public ICommonService {
public:
    std::vector<std::string> inters;
    // Both callbacks are dropped and never run; whatever the caller passes to follow the
    // interstitial does not happen here.
    void ShowInter(const std::string& placement, std::function<void()>, std::function<void()>) override {
        inters.push_back(placement);
    }
};

class FakeItemPopup : public IGetItemPopup {
public:
    std::vector<std::string> shown;  // the reward lists, as JSON text
    void Show(const JArray& re, bool showAd, std::function<void()>) override {
        // The list [] shown with an advert is stored as "[] ad", so one string compares both
        // arguments.
        shown.push_back(re.ToString() + (showAd ? " ad" : ""));
    }
};

struct Event {
    std::string id;
    // Numbers are written by std::to_string and other values as their text, in the order of the
    // event's parameters.
    std::vector<std::string> params;  // "name=value"
};

// ---- the fixture -------------------------------------------------------------------------------------------

struct EndingsFixture : screens::ScreensFixture {
    static constexpr int kLevel = 7;

    // Registered by address, so these members must stay in place until the destructor has
    // unregistered them.
    FakeClient client;
    RecordingAudio audio;
    FakeVip vip;
    FakeMusic music;
    FakeCommon common;
    FakeItemPopup items;
    std::vector<Event> events;
    // Null until BuildBoard has created it; popups that need no board can be tested without one.
    Board* board = nullptr;
    UITop* display = nullptr;

    EndingsFixture() {
        RegisterBoardTypes();
        Tessel::Focus::RegisterFocusTypes();  // the shipped popups carry focus components
        engine::RegisterAudioTypes();
        engine::InputDevice::Reset();
        // A static flag, reset here so that an earlier test cannot leave a scene load seemingly
        // under way.
        SceneTransition::isLoading = false;
        GameServices::Register<IClientHost>(&client);
        GameServices::Register<IAudioManager>(&audio);
        GameServices::Register<IVIPManager>(&vip);
        GameServices::Register<IBackgroundMusic>(&music);
        GameServices::Register<ICommonService>(&common);
        GameServices::Register<IGetItemPopup>(&items);
        // The lambda captures this fixture, so the dispatch has to be removed before the events
        // vector is destroyed.
        GameClient::StatEvent::SetDispatch(
            [this](const std::string& id, const GameClient::StatEvent::Params* params) {
                Event e{id, {}};
                // An event may come without parameters, and then params is null and the recorded
                // list stays empty.
                if (params)
                    for (const auto& [name, value] : *params)
                        e.params.push_back(name + "=" + (value.kind() == GameClient::StatValue::Kind::Number
                                                             ? std::to_string(value.number())
                                                             : value.text()));
                events.push_back(e);
            });
        using namespace Tessel::Localization;
        // The dictionary is a singleton: it is emptied before the language is chosen and the two
        // text sets are loaded.
        LocalizedDict::Ins().UnLoad();
        Localization::Init(LanguageEnum::en);
        LString::Load_UIPrefabText();
        LString::Load_ClientScriptText();

        GameDataBoot::EnsurePersistentObjects();
        h.Step();  // the loader takes the opened level on its first frame
        // Set after the step, since the loader's first frame would overwrite an earlier value.
        Loader().level = kLevel;

        engine::GameObject* holder = engine::GameObject::Create("JustForGetCamera");
        holder->AddComponent<JustForGetCamera>()->uiCanvas = canvas;
        auto prefab = UResources::Load<engine::Template>("Prefabs/PlayScene/UITop");
        // If the template does not load, top and display stay null and construction still
        // completes.
        engine::GameObject* top = prefab ? engine::Instantiate(prefab, canvas->transform(), false) : nullptr;
        display = top ? top->GetComponent<UITop>() : nullptr;
    }
    ~EndingsFixture() override {
        GameClient::StatEvent::SetDispatch(nullptr);
        GameServices::Unregister<IClientHost>(&client);
        GameServices::Unregister<IAudioManager>(&audio);
        GameServices::Unregister<IVIPManager>(&vip);
        GameServices::Unregister<IBackgroundMusic>(&music);
        GameServices::Unregister<ICommonService>(&common);
        GameServices::Unregister<IGetItemPopup>(&items);
        Tessel::Localization::LocalizedDict::Ins().UnLoad();
        Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::unkonwn);
        SceneTransition::isLoading = false;
        engine::InputDevice::Reset();
    }

    // Dereferenced unchecked, as are the two below: usable only once EnsurePersistentObjects has
    // run in the constructor.
    static LevelLoader& Loader() { return *LevelLoader::instance(); }
    static GameData& Data() { return *GameData::Ins(); }
    static Configure& Tuning() { return *Configure::instance(); }
    static int Coins() { return Data().GetPlayerCoin(); }

    /// A small board of plain cookies (or `rows`), built and handed to the player.
    void BuildBoard(std::vector<std::string> rows = {}) {
        boardtest::LevelLayout layout;
        // Each default row is the one above shifted left by one, "b g o p r" then "g o p r b", so
        // no two neighbours match across or down and the board opens without a ready-made line.
        layout.items = rows.empty() ? std::vector<std::string>{"b g o p r", "g o p r b", "o p r b g", "p r b g o",
                                                             "r b g o p"}
                                  : rows;
        Loader().level = kLevel;
        // A fatal assertion leaves only this function, not the calling test; board then stays null
        // and the caller runs on.
        ASSERT_TRUE(Loader().LoadLevelFromText(boardtest::LevelText(layout))) << h.log().Dump();
        // Made before the board, so the camera is already there on the board's first frame.
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->orthographicSize = 8;
        board = engine::GameObject::Create("Board")->AddComponent<Board>();
        h.Step();
        // Waits until the board reports idle, for at most 10 seconds, so a test starts from a
        // settled board.
        ASSERT_TRUE(h.RunUntil([&] { return board->IsIdle(); }, 10)) << "the level did not open";
    }

    /// Opens the shipped popup `path` through a new opener, as the board does; returns its instance.
    engine::GameObject* Open(const std::string& path, bool isAddBg, bool addWinBg, PopupOpener** openerOut = nullptr) {
        // A new opener for each call, so opening the same path twice does not go through one
        // opener's instance.
        auto* opener = engine::GameObject::Create("Opener " + path)->AddComponent<PopupOpener>();
        opener->popupPrefab = UResources::Load<engine::Template>(path);
        EXPECT_TRUE(opener->popupPrefab) << path;
        opener->OpenPopup(isAddBg, addWinBg);
        if (openerOut) *openerOut = opener;
        return opener->InsPopup();
    }

    /// The toast's text, or "" when none showed.
    static std::string Tip() {
        // A toast is hidden rather than destroyed after its showing, so the active check is what
        // keeps an old text from being reported.
        CommonTip* tip = CommonTip::Ins();
        return tip && tip->gameObject()->activeSelf() && tip->Content ? tip->Content->text : "";
    }
    /// Events with this id, in order.
    std::vector<Event> EventsNamed(const std::string& id) const {
        std::vector<Event> out;
        for (const Event& e : events)
            if (e.id == id) out.push_back(e);
        return out;
    }
    static std::string Label(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        // A wrong path or an object without a Text gives "<missing path>" with the path filled in,
        // so a failed comparison names the label it looked for.
        return text ? text->text : "<missing " + path + ">";
    }
    static bool Shown(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        // Reads the object's own flag only: a child of an inactive parent can still count as
        // shown. An unknown path gives false, the same as a hidden object.
        return t && t->gameObject()->activeSelf();
    }
    // Turns JSON text into the object that FakeAds::Finish passes to the waiting callback.
    static JObject Answer(const char* json) { return JObject::Parse(json); }
};

}  // namespace endings
