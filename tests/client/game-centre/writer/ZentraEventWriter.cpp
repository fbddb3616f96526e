// A child game for the kill test: starts the game centre's event log in the data directory it is given
// (no game-centre address) and adds numbered events for ever, printing each number once its AddLog has
// returned. The test kills it with SIGKILL at a moment of its choosing.
//
//   zentra_event_writer <data dir> <first number> <unix start seconds>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "client/game-centre/ZentraCenter.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "tests/support/FixedZentraConfig.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: zentra_event_writer <data dir> <first number> <unix start seconds>\n");
        return 2;
    }
    engine::Application::SetPersistentDataPath(argv[1]);
    engine::Application::SetHeadless(true);
    engine::Clocks::Settings clocks;
    clocks.virtualTime = true;
    clocks.unixStartMs = std::atoll(argv[3]) * 1000;
    engine::World world(clocks);
    GameClient::ZentraCenter::Init(std::make_shared<testsupport::FixedZentraConfig>());
    for (long n = std::atol(argv[2]);; ++n) {
        GameClient::ZentraCenter::AddLog(
            Tessel::Data::Json::JObject{{"type", "test"}, {"n", static_cast<int64_t>(n)}});
        std::printf("%ld\n", n);
        std::fflush(stdout);
        if (n % 7 == 0) world.Step();  // the session refresh and the upload check run too
        if (n % 13 == 0) {
            for (int i = 0; i < 60; ++i) world.Step();
        }
    }
}
