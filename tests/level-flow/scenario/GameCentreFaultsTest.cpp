// The shipped game with a game centre that stalls, holds its replies, drops the connection or answers
// garbage: the splash boots and the map opens as fast as offline, nothing waits on the game centre, and
// the events wait in their files until a working game centre takes them.

#include "client/Client.h"
#include "client/ModMenu.h"
#include "client/game-centre/ZentraCenter.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "framework/localisation/LocalizedDict.h"
#include "tests/level-flow/scenario/SceneFlowFixture.h"
#include "tests/support/LoopbackGameCentre.h"
#include "tests/support/RealTimeWait.h"

namespace {

using GameClient::ZentraCenter;
using testsupport::GameCentreFault;

struct GameCentreFaults : sceneflow::SceneFlow, ::testing::WithParamInterface<GameCentreFault> {
    GameCentreFaults() {
        ZentraCenter::Reset();
        engine::Device::SetSystemLanguage(engine::SystemLanguage::English);
        GameClient::ModMenu::passUpdateTime = 0;
    }
    ~GameCentreFaults() override {
        server.Stop();
        ZentraCenter::Reset();
        engine::Device::SetSystemLanguage(std::nullopt);
        Tessel::Localization::LocalizedDict::Ins().UnLoad();
    }
    testsupport::LoopbackGameCentre server;
};

TEST_P(GameCentreFaults, TheGameBootsAndPlaysAndNoEventIsLost) {
    ASSERT_TRUE(server.Start());
    for (const char* action : {"report/upload", "report/alive", "order/getlist", "update/check"})
        server.SetFault(action, GetParam(), "");
    ZentraCenter::BASE_URL = server.Url();

    ASSERT_TRUE(h.LoadScene("Splash")) << h.log().Dump();
    h.Step(3);
    ASSERT_TRUE(GameClient::Client::IsInited()) << "the boot does not wait on the game centre";
    const int events = ZentraCenter::UnsentEventCount();
    EXPECT_GE(events, 2) << "the session's open and the device's login";
    engine::InputDevice::MouseMove({540, 960});
    engine::InputDevice::MouseButton(0, true);
    h.Step();
    engine::InputDevice::MouseButton(0, false);
    ASSERT_TRUE(h.RunUntil([this] { return SceneName() == "Map" && !SceneTransition::isLoading; }, 5));

    // A minute on the map: every upload fails or times out, and the events stay.
    h.RunFor(60);
    EXPECT_GE(server.Requests("report/upload").size(), 1u);
    EXPECT_EQ(ZentraCenter::UnsentEventCount(), events);

    // A working game centre takes every one of them.
    for (const char* action : {"report/upload", "report/alive", "order/getlist", "update/check"})
        server.SetFault(action, GameCentreFault::Serve);
    server.Release();
    h.RunFor(ZentraCenter::kRequestTimeout + 1);  // whatever was still in flight has ended
    ASSERT_TRUE(testsupport::RunUntilReal(
        h, [] { return ZentraCenter::UnsentEventCount() == 0 && !ZentraCenter::isSendingLog; }, 20));
    size_t opens = 0;
    for (const std::string& e : server.UploadedEvents())
        if (e.find("\"type\":\"open\"") != std::string::npos) ++opens;
    EXPECT_GE(server.UploadedEvents().size(), static_cast<size_t>(events));
    EXPECT_GE(opens, 1u);
    EXPECT_EQ(SceneName(), "Map");
}

INSTANTIATE_TEST_SUITE_P(Faults, GameCentreFaults,
                         ::testing::Values(GameCentreFault::Stall, GameCentreFault::Hold,
                                           GameCentreFault::Close, GameCentreFault::NotJson,
                                           GameCentreFault::Array, GameCentreFault::Http500));

}  // namespace
