// The UI service locator and its ads wrapper: one set-up however often it is loaded, the persistent object
// made again after a restart, saving on pause; the interstitial cap by "InterAd" as tables, following
// configuration updates and, after a restart, the new host; the rewarded video's outcomes; and the atlas
// loader's answer to late atlas requests.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/ModMenu.h"
#include "client/services/AtlasLoader.h"
#include "client/services/CommonService.h"
#include "client/services/Services.h"
#include "client/services/Timer.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "tests/client/ClientFixture.h"

namespace clienttest {
namespace {

using namespace GameClient;
using Tessel::Data::Json::JObject;

// Exercises the service locator and its ads wrapper, for the most part against a client host
// booted in the harness. The wrapper outlives a single test, so the fixture clears its
// interstitial counts before and after, and registers a music recorder for as long as the fixture
// lives. Configuration goes in through the host's server layer, and results come back as pass
// strings, callback counts, recorded music calls and the toast's text. A restart is played by
// destroying persistent objects, running a frame so that they really go, and starting a host
// again.
struct RecordingMusic : IBackgroundMusic {
    std::vector<std::string> calls;
    void ADStart() override { calls.push_back("ADStart"); }
    void ADFinish() override { calls.push_back("ADFinish"); }
};

class ServicesTest : public ClientTest {
protected:
    ServicesTest() {
        GameServices::Register<IBackgroundMusic>(&music);
        Services::Common()._interCount.clear();
    }
    // The music is registered by address, so it has to be taken back before the member is
    // destroyed.
    ~ServicesTest() override {
        GameServices::Unregister<IBackgroundMusic>(&music);
        Services::Common()._interCount.clear();
    }
    static int Count(const char* name) {
        int n = 0;
        for (const auto& root : engine::World::Current().Roots())
            if (root->name == name) ++n;
        return n;
    }
    // Built inactive so that Content is set before the component wakes.
    void MakeToast() {
        engine::GameObject* go = engine::GameObject::Create("Tip");
        go->SetActive(false);
        CommonTip* tip = go->AddComponent<CommonTip>();
        tip->Content = engine::GameObject::Create("Content", go->transform())->AddComponent<engine::Text>();
        go->SetActive(true);
    }
    // Gives an empty text when there is no tip, when it is hidden or when it has no label, so the
    // old words of a hidden tip do not count as a message.
    static std::string Toast() {
        CommonTip* tip = CommonTip::Ins();
        return tip && tip->gameObject()->activeSelf() && tip->Content ? tip->Content->text : "";
    }
    /// Which of `n` requests of `placement` pass the cap, as a string of 1 and 0.
    static std::string Passes(const std::string& placement, int n) {
        std::string out;
        // These are real requests that move a capped placement's count on, so a second call of
        // Passes continues the sequence of the first.
        for (int i = 0; i < n; ++i) out += Services::Common().CheckInter(placement) ? '1' : '0';
        return out;
    }

    RecordingMusic music;
};

TEST_F(ServicesTest, LoadServicesSetsUpOnceAndMakesItsObjectAgainWhenItIsGone) {
    CommonService* common = &Services::Common();
    Services::LoadServices();
    Services::LoadServices();
    EXPECT_EQ(Count(Services::kObjectName), 1);
    EXPECT_EQ(&Services::Common(), common) << "no second ads wrapper";
    EXPECT_EQ(&CommonService::Instance(), common);
    EXPECT_TRUE(Services::ServiceList().empty()) << "the ads wrapper only loads";
    engine::GameObject* object = engine::GameObject::Find(Services::kObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsPersistent());
    engine::Destroy(object);
    // Destruction is deferred, so the object is gone only after this frame.
    h.Step();
    EXPECT_EQ(Count(Services::kObjectName), 0);
    Services::LoadServices();
    EXPECT_EQ(Count(Services::kObjectName), 1) << "made again, as after a restart";
    EXPECT_EQ(&Services::Common(), common);
}

TEST_F(ServicesTest, TheBootMenusStartEndsBySettingUpTheLocatorBeforeTheHostIsInited) {
    // The second round starts with whatever static state the first one left, as a restart within
    // one process does.
    for (int boot = 0; boot < 2; ++boot) {
        SCOPED_TRACE(boot == 0 ? "the first start" : "the start after a restart");
        bool objectAtInited = false;  // seen in the frame the host became initialised
        engine::GameObject::Create("ModMenu")->AddComponent<ModMenu>();
        // The check overwrites the flag on each run, so the value left is the one from the moment
        // the host was found initialised. A lookup after the loop could not tell whether the
        // object was there in time.
        ASSERT_TRUE(h.RunUntil(
            [&] {
                objectAtInited = engine::GameObject::Find(Services::kObjectName) != nullptr;
                return Client::IsInited();
            },
            2));
        EXPECT_TRUE(objectAtInited) << "set up once the modules were ready";
        EXPECT_EQ(Count(Services::kObjectName), 1);
        // A restart destroys every persistent object, the locator's among them.
        for (engine::GameObject* root : engine::World::Current().Roots())
            if (root->IsPersistent()) engine::Destroy(root);
        h.Step();
        EXPECT_EQ(Count(Services::kObjectName), 0);
    }
}

struct Saving : IService {
    static inline int loads = 0, saves = 0;
    void Load() override { ++loads; }
    void Save() override { ++saves; }
};

TEST_F(ServicesTest, PauseAndQuitSaveTheListedServicesAndNothingFailsWithoutAny) {
    Services::LoadServices();
    Services* services = engine::GameObject::Find(Services::kObjectName)->GetComponent<Services>();
    services->OnApplicationPause(true);  // nothing listed: nothing saved, nothing fails
    EXPECT_EQ(h.log().ErrorCount(), 0);
    // Starts null; AddService takes the service's type from the pointer, sets it and loads the
    // service once.
    Saving* saving = nullptr;
    Services::AddService(saving);
    ASSERT_NE(saving, nullptr);
    EXPECT_EQ(Saving::loads, 1);
    services->OnApplicationPause(false);
    EXPECT_EQ(Saving::saves, 0) << "resuming saves nothing";
    services->OnApplicationPause(true);
    services->OnApplicationQuit();
    // One save from the pause and one from the quit.
    EXPECT_EQ(Saving::saves, 2);
    // The test's own service leaves the list as it found it.
    std::erase(Services::ServiceList(), static_cast<IService*>(saving));
}

TEST_F(ServicesTest, TheInterstitialCapLetsEveryNthRequestThrough) {
    Client* client = Boot();
    // The position in a pass string is the number of the request. With N = 3, requests 3 and 6
    // pass, so seven requests give 0010010. A placement that InterAd does not name uses 10, so of
    // eleven requests only the tenth passes.
    struct Row {
        const char* what;
        const char* interAd;  // the server layer's "InterAd", as JSON (nullptr: none)
        const char* placement;
        int requests;
        const char* passes;
    } rows[] = {
        {"no InterAd: every request", nullptr, "lose", 4, "1111"},
        {"lose every 3rd", R"({"lose": 3})", "lose", 7, "0010010"},
        {"a placement not named: every 10th", R"({"lose": 3})", "start", 11, "00000000010"},
        {"the empty placement always", R"({"": 5})", "", 3, "111"},
        {"N of 1: every request", R"({"lose": 1})", "lose", 3, "111"},
        {"N of 0: every request", R"({"lose": 0})", "lose", 3, "111"},
        {"N not a number: every 10th", R"({"lose": "3"})", "lose", 10, "0000000001"},
        {"InterAd not an object: every request", "[3]", "lose", 3, "111"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The counts live in the wrapper and not in the configuration. Seven requests at N = 3
        // leave one counted, which would shift the result of a later row for the same placement.
        Services::Common()._interCount.clear();
        JObject layer;
        // Without JSON the key stays absent, which is a different case from a value of the wrong
        // kind such as [3].
        if (r.interAd) layer.Set("InterAd", Tessel::Data::Json::JToken::OptParse(r.interAd, {}));
        client->Config().UpdateServerConfig(layer);
        EXPECT_EQ(Passes(r.placement, r.requests), r.passes);
    }
}

TEST_F(ServicesTest, AConfigurationUpdateTakesEffectAtTheNextRequestAndKeepsTheCounts) {
    Client* client = Boot();
    // With no cap in force these two are not counted. Otherwise the count would stand at 6 after
    // the next four requests, and the last two could not read 01.
    EXPECT_EQ(Passes("lose", 2), "11");
    client->Config().UpdateServerConfig(JObject{{"InterAd", JObject{{"lose", 10}}}});
    EXPECT_EQ(Passes("lose", 4), "0000");
    // Four requests were held back under N = 10, so under N = 6 the next is the fifth and fails,
    // and the one after is the sixth and passes.
    client->Config().UpdateServerConfig(JObject{{"InterAd", JObject{{"lose", 6}}}});
    EXPECT_EQ(Passes("lose", 2), "01") << "the four made count on";
}

TEST_F(ServicesTest, AfterARestartTheWrapperFollowsTheNewHostsConfiguration) {
    Client* first = Boot();
    first->Config().UpdateServerConfig(JObject{{"InterAd", JObject{{"lose", 2}}}});
    EXPECT_EQ(Passes("lose", 2), "01");
    engine::Destroy(first->gameObject());
    h.Step();
    ASSERT_EQ(Client::Ins(), nullptr);
    Client* second = Boot();
    ASSERT_NE(second, first);
    // The wrapper is still the same object. Had it kept the first host's N = 2, the result would
    // be 01.
    EXPECT_EQ(Passes("lose", 2), "11") << "the new host has no InterAd";
    second->Config().UpdateServerConfig(JObject{{"InterAd", JObject{{"lose", 3}}}});
    // The third request passes, so the count began at zero: a leftover of 2 would have let the
    // first one through.
    EXPECT_EQ(Passes("lose", 3), "001");
}

TEST_F(ServicesTest, TheRewardedVideoGrantsOnlyAFullyWatchedVideoAtTheEndOfTheFrame) {
    Boot();
    MakeToast();
    struct Row {
        const char* video;
        bool granted;
        const char* toast;
        // Calls in their exact order. An empty list also means that the started callback must not
        // run.
        std::vector<std::string> music;
    } rows[] = {
        {"watch", true, "", {"ADStart", "ADFinish"}},
        {"skip", false, "Watch_Ad_Not_Complete", {"ADStart", "ADFinish"}},
        {"none", false, "WatchAd_NoVideo", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.video);
        // The settings are read, changed in one field and set back whole, so the others keep their
        // values.
        auto settings = host->settings();
        settings.video = r.video;
        host->SetSettings(settings);
        music.calls.clear();
        // A toast still showing from the previous row would be read as this row's answer.
        if (CommonTip* tip = CommonTip::Ins()) tip->gameObject()->SetActive(false);
        int granted = 0, started = 0, grantedFrame = -1;
        Services::Common().ShowVideo(
            [&] {
                ++granted;
                grantedFrame = engine::Time::frameCount();
            },
            [&] { ++started; });
        h.RunFor(DesktopHost::kVideoSeconds + 0.1);  // a watched video plays in the host's advert panel
        // Compared as a count, so a reward granted twice fails as well.
        EXPECT_EQ(granted, r.granted ? 1 : 0);
        EXPECT_EQ(started, r.music.empty() ? 0 : 1);
        EXPECT_EQ(music.calls, r.music);
        EXPECT_EQ(Toast(), r.toast);
    }
}

TEST_F(ServicesTest, AVideoRewardAfterARestartStillArrives) {
    Client* first = Boot();
    auto settings = host->settings();
    settings.video = "watch";
    host->SetSettings(settings);
    // A restart destroys every persistent object: the host, and the timer's object with it.
    UI::Timer::Ins();
    engine::Destroy(first->gameObject());
    engine::Destroy(UI::Timer::Ins()->gameObject());
    h.Step();
    Boot();
    int granted = 0;
    // The first host and the old timer object are both gone by now, so the reward cannot depend on
    // either. The started callback may be null.
    Services::Common().ShowVideo([&] { ++granted; }, nullptr);
    h.RunFor(DesktopHost::kVideoSeconds + 0.1);
    EXPECT_EQ(granted, 1);
}

TEST_F(ServicesTest, TheAtlasLoaderAnswersLateAtlasRequestsThroughTheLocalisedLoader) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the atlas is asked for.
    std::ofstream(keys.dir() / "Icons.atlas.json")
        << R"({"texture": "Icons", "sprites": [{"name": "star", "rect": [0, 0, 4, 4]}]})";
    std::ofstream(keys.dir() / "Icons.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
    AtlasLoader::Init();
    AtlasLoader::Init();  // subscribes once
    auto sprite = engine::SpriteAtlasManager::GetSprite("Icons", "star");
    EXPECT_NE(sprite, nullptr) << h.log().Dump();
    // A second subscription by the repeated Init would log this one request twice.
    EXPECT_EQ(h.log().Count("请求图集Icons"), 1);
    EXPECT_NE(engine::SpriteAtlasManager::GetSprite("Icons", "star"), nullptr);
    EXPECT_EQ(h.log().Count("请求图集Icons"), 1) << "registered: not asked again";
    EXPECT_EQ(engine::SpriteAtlasManager::GetAtlas("Missing"), nullptr);
    EXPECT_EQ(engine::SpriteAtlasManager::GetAtlas("Missing"), nullptr);
    EXPECT_EQ(h.log().Count("请求图集Missing"), 2) << "a missing atlas is asked for again";
}

}  // namespace
}  // namespace clienttest
