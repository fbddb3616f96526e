#pragma once
// A headless game with a loopback game centre as ZentraCenter's base address, and the helpers the
// game-centre tests share: app data of their own, waits for real replies on a frozen clock, and the files.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "client/game-centre/ZentraCenter.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/testing/Harness.h"
#include "framework/json/JToken.h"
#include "tests/support/FixedZentraConfig.h"
#include "tests/support/LoopbackGameCentre.h"

namespace clienttest {

/// App data a test can change.
using TestZentraConfig = testsupport::FixedZentraConfig;

/// One RequestAPI outcome.
struct ApiOutcome {
    bool called = false;
    int calls = 0;
    std::optional<std::string> netErr, err;
    Tessel::Data::Json::JToken ret;

    GameClient::ZentraCenter::ApiCallback Callback() {
        return [this](const std::optional<std::string>& n, const std::optional<std::string>& e,
                      const Tessel::Data::Json::JToken& r) {
            called = true;
            ++calls;
            netErr = n;
            err = e;
            ret = r;
        };
    }
};

class GameCentreTest : public ::testing::Test {
protected:
    GameCentreTest() {
        GameClient::ZentraCenter::Reset();
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        started = server.Start();
        GameClient::ZentraCenter::BASE_URL = server.Url();
        config = std::make_shared<TestZentraConfig>();
    }
    ~GameCentreTest() override {
        server.Stop();
        GameClient::ZentraCenter::Reset();
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    /// Runs frames on a stopped clock until `done` holds: real sockets move, game time does not. False
    /// after about 10 s of real time.
    bool WaitReal(const std::function<bool()>& done) {
        engine::Clocks& clocks = h.world().clocks();
        const double step = clocks.settings().frameStep;
        clocks.SetFrameStep(0);
        bool ok = false;
        for (int i = 0; i < 10000 && !ok; ++i) {
            h.Step();
            ok = done();
            if (!ok) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        clocks.SetFrameStep(step);
        return ok;
    }
    /// Waits until the server has seen `count` requests of `action` and their replies reached the game
    /// (no upload in flight any more when it is an upload).
    bool WaitRequests(const std::string& action, size_t count) {
        return WaitReal([&] {
            return server.Requests(action).size() >= count &&
                   (action != "report/upload" || !GameClient::ZentraCenter::isSendingLog);
        });
    }

    static std::string File(const std::string& relative) {
        return GameClient::ZentraCenter::PathOf(relative);
    }
    static std::string ReadText(const std::string& relative) {
        return engine::Files::ReadAllText(File(relative)).value_or("");
    }
    static void Write(const std::string& relative, const std::string& text) {
        engine::Files::CreateDirectories(File("zentra/event"));
        ASSERT_TRUE(engine::Files::WriteFileAtomic(File(relative), text).ok) << relative;
    }
    static Tessel::Data::Json::JArray Events(const std::string& relative) {
        return Tessel::Data::Json::JArray::OptParse(ReadText(relative), Tessel::Data::Json::JArray(nullptr));
    }
    /// A stored event list of `count` numbered test events.
    static std::string EventList(int count, int first = 0) {
        Tessel::Data::Json::JArray list;
        for (int i = 0; i < count; ++i)
            list.Add(Tessel::Data::Json::JObject{{"type", "test"}, {"n", first + i}});
        return list.ToString();
    }
    int64_t Now() const { return engine::Time::UnixSeconds(); }

    engine::testing::Harness h;
    testsupport::LoopbackGameCentre server;
    bool started = false;
    std::shared_ptr<TestZentraConfig> config;
};

}  // namespace clienttest
