#pragma once
// The headless client the host-facing fuzz targets share: game data and client types registered, the
// desktop host, the client initialised and one frame run.

#include <memory>

#include "client/Client.h"
#include "client/RegisterClientTypes.h"
#include "client/bridge/DesktopHost.h"
#include "engine/testing/Harness.h"
#include "game-data/RegisterGameDataTypes.h"

namespace clientfuzz {

struct BootedClient {
    BootedClient() {
        RegisterGameDataTypes();
        RegisterClientTypes();
        GameClient::NativeModule::SetHost(std::make_shared<GameClient::DesktopHost>());
        GameClient::Client::Create()->Init(nullptr);
        h.Step();
    }
    engine::testing::Harness h;
};

}  // namespace clientfuzz
