// The client host: module order, the start continuation and the inited flag, the function table, and how
// host answers reach the game a frame later.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <typeinfo>

#include "client/bridge/AndroidDelegate.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game-data/services/GameServices.h"
#include "tests/client/ClientFixture.h"

namespace {

using namespace GameClient;
using clienttest::ClientTest;
using Tessel::Data::Json::JObject;

// Checks the client host by driving a Client over the fixture's recording host and separating what
// happens inside a call from what needs a frame. Host answers need a step of the harness before
// their handlers run, while events and module teardown are checked without one. Tests that watch
// module steps install a static hook before the boot and clear it themselves, because it refers to
// their locals. Scripted replies must be set before the call they answer.
TEST_F(ClientTest, ModulesStartInTheirFixedOrderAndTheContinuationRunsBeforeInited) {
    Client* c = Client::Create();
    ASSERT_EQ(Client::Ins(), c);
    ASSERT_EQ(&GameServices::Client(), static_cast<IClientHost*>(c));
    // Starts as true so that the later false can only come from the continuation having run and
    // read the flag.
    bool initedInside = true;
    c->Init([&] {
        continuationRan = true;
        initedInside = Client::IsInited();
    });
    EXPECT_FALSE(continuationRan) << "the bridge waits for the host's answer to \"init\"";
    // Fatal on purpose: the loop below indexes both lists up to 8, so a shorter module list must
    // stop the test here.
    ASSERT_EQ(c->modList.size(), 8u);
    const std::type_info* order[] = {
        &typeid(NativeModule), &typeid(EventModule), &typeid(AdsModule),          &typeid(AnalytcsModule),
        &typeid(LoginModule),  &typeid(IAPModule),   &typeid(NotificationModule), &typeid(WordFilterModule)};
    // Dereferencing inside typeid yields the dynamic type of each module, which is what the table
    // holds; the bare pointer would give the same type for all of them.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(typeid(*c->modList[i]), *order[i]) << i;
    h.Step();
    EXPECT_TRUE(continuationRan) << "the answer arrives a frame later";
    EXPECT_FALSE(initedInside);
    EXPECT_TRUE(Client::IsInited());
    // The whole list is compared, so an added, dropped or moved host call during the start changes
    // the result, even if the modules themselves keep their order.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"ins", "setCallback", "init", "getDeviceID",
                                                     "cleanNotification", "updatePrice", "initAds"}))
        << "the ads module asks the host only after the modules behind it have started";
    EXPECT_TRUE(h.log().Contains("客户端开始初始化"));
    EXPECT_TRUE(h.log().Contains("客户端初始化结束"));

    engine::DestroyImmediate(c->gameObject());
    EXPECT_EQ(Client::Ins(), nullptr);
    EXPECT_FALSE(Client::IsInited());
    EXPECT_FALSE(GameServices::Has<IClientHost>());
}

TEST_F(ClientTest, TheFunctionTableNamesFortyFiveHostFunctions) {
    const auto& table = NativeModule::funcIdMap();
    EXPECT_EQ(table.size(), 45u);
    // Numbers 7, 8 and 9 must stay free: 6 and 10 both pass, 8 fails.
    for (const auto& [name, number] : table) EXPECT_TRUE(number <= 6 || number >= 10) << name;
    EXPECT_EQ(table.at("reportEvent"), 2);
    EXPECT_EQ(table.at("showVideoAds"), 22);
    EXPECT_EQ(table.at("downloadCloudArchive"), 47);
    EXPECT_EQ(NativeModule::getFunc("reportEvent"), "reportEvent") << "the desktop host names its methods so";
    try {
        NativeModule::getFunc("fly");
        ADD_FAILURE() << "an unknown function is our own bug";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NativeFunc fly not found in dict");
    }
}

TEST_F(ClientTest, CallbackIdsCountUpAndEachAnswerArrivesOnceAFrameLater) {
    Client* c = Boot();
    NativeDelegate* d = c->Native().nativeDelegate();
    // Read after the boot and compared relatively, because the start may have used ids already.
    // The null callback comes in between, so getting before + 1 afterwards also shows that it used
    // up no id.
    int before = d->cbID();
    EXPECT_EQ(d->WrapCallback(nullptr), -1) << "an absent callback registers nothing";
    int answers = 0;
    JObject got(nullptr);
    int id = d->WrapCallback([&](const JObject& o) {
        ++answers;
        got = o;
    });
    EXPECT_EQ(id, before + 1);
    AndroidDelegate::Instance().onCallback(id, "{\"Status\": true}");
    // Both answers come in before any step, so the count of 1 after the step shows that the id was
    // spent by the first one and not merely that the frame delivers one answer.
    AndroidDelegate::Instance().onCallback(id, "{\"Status\": true}");
    EXPECT_EQ(answers, 0) << "never in the frame the answer arrived";
    h.Step();
    EXPECT_EQ(answers, 1) << "a second answer for one id is ignored";
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got["Status"].OptBool(false));

    int id2 = d->WrapCallback([&](const JObject& o) { got = o; });
    // The variable still holds the object of the earlier answer, so finding it null after the step
    // proves that this handler ran and was not skipped over the bad content.
    AndroidDelegate::Instance().onCallback(id2, "not json");
    h.Step();
    EXPECT_EQ(got, nullptr) << "content that is no JSON object reaches the handler as an absent object";
    AndroidDelegate::Instance().onCallback(999, "{}");  // unknown ids are ignored
    h.Step();
}

TEST_F(ClientTest, HostEventsReachTheirHandlersAtOnceInRegistrationOrder) {
    Client* c = Boot();
    std::vector<int> order;
    int a = c->Native().RegisterEvent("IAP.Update", [&](const JObject&) { order.push_back(1); });
    c->Native().RegisterEvent("IAP.Update", [&](const JObject&) { order.push_back(2); });
    c->Native().OnEvent("IAP.Update", "{}");
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Only the handler with the returned id goes; the other one of the same event stays. The next
    // event therefore adds a single 2, and the unknown event adds nothing: {1, 2} becomes {1, 2,
    // 2}.
    c->Native().RemoveEvent("IAP.Update", a);
    c->Native().OnEvent("IAP.Update", "{}");
    c->Native().OnEvent("Unknown", "{}");
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}

TEST_F(ClientTest, ReadyAndDestroyReachEveryModuleOnceInStartOrder) {
    std::vector<std::string> steps;
    // Installed before the boot, or the Ready steps would be missed.
    Client::onModuleStep = [&](const BaseModule& m, const char* step) {
        steps.push_back(std::string(step) + " " + typeid(m).name());
    };
    Client* c = Boot();
    std::vector<std::string> order;
    // Names are copied while the modules live, since the pointers are useless after the
    // destruction that follows.
    for (BaseModule* m : c->modList) order.push_back(typeid(*m).name());
    engine::DestroyImmediate(c->gameObject());
    // The hook is static and captures a local by reference, so it must be gone before this test
    // returns.
    Client::onModuleStep = nullptr;
    std::vector<std::string> expected;
    // With eight modules this gives sixteen entries: eight Ready, then eight Destroy in the same
    // order, not reversed.
    for (const char* step : {"Ready", "Destroy"})
        for (const std::string& name : order) expected.push_back(std::string(step) + " " + name);
    EXPECT_EQ(steps, expected);
}

TEST_F(ClientTest, APauseBeforeTheStartEndedDrivesNoNotificationsAfterItEachPauseAndResumeDo) {
    Client* c = Client::Create();
    // Must precede Init, which sends the "init" call. The five frames of delay leave a window in
    // which the client exists but is not inited.
    host->Script("init", [] {
        DesktopHost::Reply r;
        r.delayFrames = 5;
        return r;
    }());
    c->Init(nullptr);
    const auto cleans = [&] {
        return std::count(host->calls.begin(), host->calls.end(), "cleanNotification");
    };
    const auto atStart = cleans();
    h.world().SendApplicationPause(true);
    h.world().SendApplicationPause(false);
    EXPECT_EQ(cleans(), atStart) << "not inited: nothing";
    ASSERT_TRUE(h.RunUntil([] { return Client::IsInited(); }, 1));
    // Counted afresh, since the start itself may clean notifications; the later checks then see
    // only what the pause and the resume add.
    const auto inited = cleans();
    h.world().SendApplicationPause(true);
    EXPECT_EQ(cleans(), inited);
    h.world().SendApplicationPause(false);
    EXPECT_EQ(cleans(), inited + 1) << "a resume clears pending notifications";
}

TEST_F(ClientTest, RestartGameLeavesNothingOfTheOldRunAndDestroysEachModuleOnce) {
    int splashLoads = 0;
    h.world().RegisterScene("Splash", [&] { ++splashLoads; });
    std::map<const BaseModule*, int> destroyed;
    Client::onModuleStep = [&](const BaseModule& m, const char* step) {
        if (std::string(step) == "Destroy") ++destroyed[&m];
    };
    Client* c = Boot();
    // Copied before the restart because the client and its list go with it. The old addresses
    // serve only as map keys afterwards and are never dereferenced.
    std::vector<const BaseModule*> modules(c->modList.begin(), c->modList.end());
    engine::GameObject* scene = engine::GameObject::Create("Board");
    engine::GameObject::Create("Cell")->transform()->SetParent(scene->transform(), false);
    engine::GameObject* kept = engine::GameObject::Create("Music");
    engine::DontDestroyOnLoad(kept);
    float value = 0;
    engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.f, 10.f);
    ASSERT_GT(engine::Tweens::Count(), 0);
    // Delays the answer by two frames, so that it is still pending at the restart and would fall
    // due within the five frames stepped after it.
    host->Script("connectSNS", [] {
        DesktopHost::Reply r;
        r.delayFrames = 2;
        return r;
    }());
    bool oldAnswer = false;
    c->Native().ConnectSNS("x", [&](const JObject&) { oldAnswer = true; });

    c->RestartGame();
    h.Step();
    Client::onModuleStep = nullptr;
    EXPECT_EQ(splashLoads, 1);
    EXPECT_EQ(Client::Ins(), nullptr) << "until the new boot menu starts";
    EXPECT_EQ(h.world().ObjectCount(), 0u) << "scene objects and the persistent ones went";
    EXPECT_EQ(engine::Tweens::Count(), 0);
    EXPECT_TRUE(h.log().Contains("RestartGame: Music"));
    EXPECT_TRUE(h.log().Contains("RestartGame: Client"));
    // Checked before the lookups below, because operator[] inserts a zero for a missing module and
    // would change the size.
    ASSERT_EQ(destroyed.size(), 8u);
    for (const BaseModule* m : modules) EXPECT_EQ(destroyed[m], 1);
    h.Step(4);
    EXPECT_FALSE(oldAnswer) << "nothing of the old run answers";
}

}  // namespace
