#pragma once
// A headless game with a client host on a recording desktop host, started and ready.

#include <gtest/gtest.h>

#include <memory>

#include "client/Client.h"
#include "client/RegisterClientTypes.h"
#include "client/bridge/DesktopHost.h"
#include "client/bridge/NativeModule.h"
#include "engine/testing/Harness.h"
#include "game-data/RegisterGameDataTypes.h"
#include "tests/framework/TestKeys.h"

namespace clienttest {

class ClientTest : public ::testing::Test {
protected:
    ClientTest() {
        RegisterGameDataTypes();
        RegisterClientTypes();
        GameClient::NativeModule::SetHost(host);
    }
    ~ClientTest() override { GameClient::NativeModule::SetHost(nullptr); }

    /// Creates the host and starts its modules; the start ends a frame later (the host's "init" answer).
    GameClient::Client* Boot() {
        GameClient::Client* c = GameClient::Client::Create();
        c->Init([this] { continuationRan = true; });
        h.RunUntil([] { return GameClient::Client::IsInited(); }, 1);
        return c;
    }

    engine::testing::Harness h;
    frameworktest::TestKeys keys;
    std::shared_ptr<GameClient::DesktopHost> host = std::make_shared<GameClient::DesktopHost>();
    bool continuationRan = false;
};

}  // namespace clienttest
