#pragma once
// A headless game with the game data booted and the meta-game's types and services registered, over test
// resources holding the test keys, the shipped configuration and the shipped sounds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "client/RegisterClientTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/Harness.h"
#include "game-data/GameDataBoot.h"
#include "game-data/RegisterGameDataTypes.h"
#include "game-data/events/StatEvent.h"
#include "game-data/mail/PlayerFlyBack.h"
#include "meta/RegisterMetaTypes.h"
#include "meta/daily/MailInfoData.h"
#include "tests/framework/TestKeys.h"

namespace metatest {

inline std::filesystem::path ShippedResources() {
    const char* dir = std::getenv("TESSEL_SOURCE_DIR");
    return std::filesystem::path(dir ? dir : TESSEL_SOURCE_DIR_BUILT) / "assets" / "Resources";
}

class MetaTest : public ::testing::Test {
protected:
    MetaTest() {
        namespace fs = std::filesystem;
        for (const char* file : {"Configure.json", "Tuning.json"})
            fs::copy_file(ShippedResources() / file, keys.dir() / file);
        fs::copy(ShippedResources() / "Sounds", keys.dir() / "Sounds", fs::copy_options::recursive);
        RegisterGameDataTypes();
        RegisterClientTypes();
        RegisterMetaTypes();
        engine::AudioSystem::Reset();
        PlayerFlyBack::ResetRun();
        MailInfoData::Clear();
    }
    ~MetaTest() override {
        PlayerFlyBack::ResetRun();
        MailInfoData::Clear();
        RegisterClientTypes();  // the analytics dispatcher of the client again, after tests that replaced it
    }
    void BootGameData() { GameDataBoot::EnsurePersistentObjects(); }

    engine::testing::Harness h;
    frameworktest::TestKeys keys;
};

}  // namespace metatest
