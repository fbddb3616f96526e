// The map's feedback button against the loopback game centre: its red dot from "Feedback.RedPoint" (faults
// leave it hidden; without an address or without feedback nothing is asked), and the click that hides the
// dot and opens the feedback page, http(s) only.

#include <string>

#include "client/Client.h"
#include "client/game-centre/ZentraCenter.h"
#include "engine/platform/Device.h"
#include "framework/json/JToken.h"
#include "tests/meta/scenario/MapFixture.h"
#include "tests/support/LoopbackGameCentre.h"
#include "tests/support/RealTimeWait.h"

namespace {

using GameClient::ZentraCenter;
using Tessel::Data::Json::JObject;
using testsupport::GameCentreFault;

constexpr const char* kButton = "Canvas/RightBar/feedbackObj";

struct MapFeedback : maptest::MapFixture {
    MapFeedback() {
        ZentraCenter::Reset();
        engine::Device::ClearOpenedUrls();
        started = server.Start();
    }
    ~MapFeedback() override {
        server.Stop();
        ZentraCenter::Reset();
        engine::Device::ClearOpenedUrls();
    }
    /// Boots with the game centre at `address` and feedback offered or not.
    void BootWith(const std::string& address, bool feedback) {
        ZentraCenter::BASE_URL = address;
        Boot();
        GameClient::Client::Ins()->Config().UpdateNativeConfig(JObject{{"SupportFeedback", feedback}});
    }
    static bool Dot() {
        engine::GameObject* dot = MapScene::Ins() ? MapScene::Ins()->feedbackRedPoint.Get() : nullptr;
        return dot && dot->activeSelf();
    }
    /// Opens the map and waits until its red-dot question has been answered (or a short real while).
    void OpenAndAsk(bool dotExpected) {
        const size_t asked = server.Requests("feedback/redpoint").size();
        ASSERT_NE(OpenMap(), nullptr);
        ASSERT_TRUE(testsupport::RunUntilReal(
            h, [&] { return server.Requests("feedback/redpoint").size() > asked; }, 5));
        if (dotExpected) {
            ASSERT_TRUE(testsupport::RunUntilReal(
                h, [] { return Dot(); }, 5));
        } else {
            testsupport::RunForReal(h, 0.3);  // the reply lands within it
        }
    }

    testsupport::LoopbackGameCentre server;
    bool started = false;
};

TEST_F(MapFeedback, TheDotShowsExactlyWhenTheGameCentreSaysSo) {
    ASSERT_TRUE(started);
    BootWith(server.Url(), true);
    const struct {
        const char* name;
        GameCentreFault fault;
        bool red;
        const char* text;
        bool dot;
    } cases[] = {
        {"unread replies", GameCentreFault::Serve, true, "", true},
        {"none unread", GameCentreFault::Serve, false, "", false},
        {"error", GameCentreFault::Error, true, "busy", false},
        {"not JSON", GameCentreFault::NotJson, true, "", false},
        {"status 500", GameCentreFault::Http500, true, "", false},
        {"dropped connection", GameCentreFault::Close, true, "", false},
        {"not a boolean", GameCentreFault::Reply, true, "1", false},
        {"unread again", GameCentreFault::Serve, true, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetRedPoint(c.red);
        server.SetFault("feedback/redpoint", c.fault, c.text);
        OpenAndAsk(c.dot);
        EXPECT_EQ(Dot(), c.dot);
        EXPECT_TRUE(Shown(kButton));
    }
    const JObject p = JObject::Parse(server.Requests("feedback/redpoint").back().p);
    for (const char* member : {"appId", "udid", "uid"}) EXPECT_FALSE(p[member].IsNone()) << member;
    EXPECT_TRUE(p["pkgType"].IsNone());
}

TEST_F(MapFeedback, WithoutAnAddressOrWithoutFeedbackNothingIsAskedAndNoDotShows) {
    ASSERT_TRUE(started);
    server.SetRedPoint(true);
    const struct {
        const char* name;
        bool address, feedback;
    } cases[] = {{"no address", false, true}, {"no feedback", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BootWith(c.address ? server.Url() : "", c.feedback);
        ASSERT_NE(OpenMap(), nullptr);
        testsupport::RunForReal(h, 0.3);
        EXPECT_FALSE(Dot());
        EXPECT_EQ(Shown(kButton), c.feedback);
        EXPECT_TRUE(server.Requests("feedback/redpoint").empty());
    }
}

TEST_F(MapFeedback, TheClickHidesTheDotAndOpensTheFeedbackPageOnlyOnAWebAddress) {
    ASSERT_TRUE(started);
    server.SetRedPoint(true);
    BootWith(server.Url(), true);
    OpenAndAsk(true);
    Press(kButton);
    EXPECT_FALSE(Dot());
    ASSERT_EQ(engine::Device::openedUrls().size(), 1u);
    EXPECT_EQ(engine::Device::openedUrls()[0].rfind(server.Url() + "/feedback?appId=", 0), 0u)
        << engine::Device::openedUrls()[0];

    // A game centre on another scheme never reaches the browser.
    engine::Device::ClearOpenedUrls();
    ZentraCenter::BASE_URL = "file:///etc";
    Press(kButton);
    EXPECT_TRUE(engine::Device::openedUrls().empty());
}

}  // namespace
