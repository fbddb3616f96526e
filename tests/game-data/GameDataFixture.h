#pragma once
// A headless game with its own built-in resources (test cipher keys, plus whatever a test writes or copies
// from the shipped assets), the game data's types registered, and nothing left of an earlier test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "game-data/RegisterGameDataTypes.h"
#include "game-data/events/ClientEvent.h"
#include "game-data/mail/PlayerFlyBack.h"
#include "tests/framework/TestKeys.h"

namespace gamedatatest {

/// The source tree (for the shipped assets).
inline std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("TESSEL_SOURCE_DIR")) return dir;
    return TESSEL_SOURCE_DIR_BUILT;
}
inline std::filesystem::path ShippedResources() {
    return SourceDir() / "assets" / "Resources";
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Records what reaches the event bus, as the client's event module would hold it.
class RecordingBus : public GameClient::ClientEvent::IBus {
public:
    std::vector<int> triggered;  // event ids in trigger order
    GameClient::ClientEvent::ListenerId Register(GameClient::ClientEvent&,
                                                 GameClient::ClientEvent::Listener) override {
        return 0;
    }
    void Remove(GameClient::ClientEvent&, GameClient::ClientEvent::ListenerId) override {}
    void RemoveAll(GameClient::ClientEvent&) override {}
    void Trigger(GameClient::ClientEvent& evt, const GameClient::ClientEvent::Args&) override {
        triggered.push_back(evt.ID());
    }
    int Count(const GameClient::ClientEvent& evt) const {
        int n = 0;
        for (int id : triggered) n += id == evt.ID();
        return n;
    }
};

class GameDataTest : public ::testing::Test {
protected:
    GameDataTest() {
        RegisterGameDataTypes();
        PlayerFlyBack::ResetRun();
        GameClient::ClientEvent::SetBusResolver([this] { return &bus; });
    }
    ~GameDataTest() override { GameClient::ClientEvent::SetBusResolver({}); }

    /// A built-in resource file, named with its extension ("Levels/Level_50.levels.json").
    void WriteResource(const std::string& fileName, const std::string& content) {
        auto file = keys.dir() / fileName;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    /// Copies a shipped resource file into the test's resources.
    void CopyShipped(const std::string& fileName) {
        WriteResource(fileName, ReadFile(ShippedResources() / fileName));
    }

    engine::testing::Harness h;
    frameworktest::TestKeys keys;  // also the built-in resources folder
    RecordingBus bus;
};

}  // namespace gamedatatest
