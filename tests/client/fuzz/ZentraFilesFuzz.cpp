// Any content in any stored file of the game centre (the first byte picks the file, or the old preference
// of the earlier storage format): the start reads it, the next event is written as a readable list, and
// nothing crashes.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "client/game-centre/ZentraCenter.h"
#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/Harness.h"
#include "tests/support/FixedZentraConfig.h"

namespace {

using GameClient::ZentraCenter;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;

constexpr const char* kFiles[] = {"zentra/param", "zentra/config", "zentra/session",
                                  "zentra/event/1767225000", "zentra/event/pending"};
constexpr const char* kPrefs[] = {ZentraCenter::PREF_HB_INTERVAL, ZentraCenter::PREF_CONFIG,
                                  ZentraCenter::PREF_SE_ALIVE, ZentraCenter::PREF_SE_NOW,
                                  ZentraCenter::PREF_SE_LOG};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static engine::testing::Harness* harness = [] {
        auto* h = new engine::testing::Harness();
        // Every input rewrites a few files atomically: in memory where the machine offers it, so a disk's
        // syncs do not set the pace.
        static std::filesystem::path shm;
        if (std::filesystem::is_directory("/dev/shm")) {
            shm = std::filesystem::path("/dev/shm") / ("tessel-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(shm);
            engine::Application::SetPersistentDataPath(shm.string());
            std::atexit([] {
                std::error_code ec;
                std::filesystem::remove_all(shm, ec);
            });
        }
        return h;
    }();
    (void)harness;
    ZentraCenter::Reset();
    engine::Files::DeleteDirectory(ZentraCenter::PathOf("zentra"), true);
    engine::Files::CreateDirectories(ZentraCenter::PathOf("zentra/event"));
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t pick = data[0] % 10;
    if (pick < 5)
        engine::Files::WriteFileAtomic(ZentraCenter::PathOf(kFiles[pick]), content);
    else
        engine::PlayerPrefs::SetString(kPrefs[pick - 5], content);

    ZentraCenter::Init(std::make_shared<testsupport::FixedZentraConfig>());
    ZentraCenter::AddLog(JObject{{"type", "test"}});
    const auto text = engine::Files::ReadAllText(ZentraCenter::curLogFile);
    if (!text || JArray::OptParse(*text, JArray(nullptr)) == nullptr) std::abort();
    for (const char* key : kPrefs) engine::PlayerPrefs::DeleteKey(key);
    return 0;
}
