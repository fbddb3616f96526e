// Any reply text of the game centre to the map's red-dot question: the dot shows exactly when the reply
// is an object whose "P" is true and which reports no error ("E" a text), and nothing worse happens.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "client/Client.h"
#include "client/RegisterClientTypes.h"
#include "client/bridge/DesktopHost.h"
#include "client/bridge/NativeModule.h"
#include "client/game-centre/ZentraCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/testing/Harness.h"
#include "framework/json/JObject.h"
#include "game-data/RegisterGameDataTypes.h"
#include "meta/RegisterMetaTypes.h"
#include "meta/map/MapScene.h"
#include "tests/framework/TestKeys.h"

namespace {

using GameClient::ZentraCenter;
using Tessel::Data::Json::JObject;

void Check(bool ok) {
    if (!ok) std::abort();
}

/// A client host offering feedback, and a map whose own first frame never runs: only its dot is used.
struct Booted {
    Booted() {
        RegisterGameDataTypes();
        RegisterClientTypes();
        RegisterMetaTypes();
        GameClient::NativeModule::SetHost(host);
        // Only the question below posts: the game centre's own uploads and heartbeats stay off.
        engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
        ZentraCenter::BASE_URL = "http://127.0.0.1:9";
        GameClient::Client* client = GameClient::Client::Create();
        client->Init([] {});
        h.RunUntil([] { return GameClient::Client::IsInited(); }, 1);
        client->Config().UpdateNativeConfig(JObject{{"SupportFeedback", true}});
        engine::GameObject* object = engine::GameObject::Create("Map");
        map = object->AddComponent<MapScene>();
        map->SetEnabled(false);
        dot = engine::GameObject::Create("RedPoint");
        map->feedbackRedPoint = engine::Ref<engine::GameObject>(dot);
    }
    frameworktest::TestKeys keys;
    engine::testing::Harness h;
    std::shared_ptr<GameClient::DesktopHost> host = std::make_shared<GameClient::DesktopHost>();
    MapScene* map = nullptr;
    engine::GameObject* dot = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Booted booted;
    const std::string reply(reinterpret_cast<const char*>(data), size);
    int asked = 0;
    ZentraCenter::SetTransport(
        [reply, &asked](const std::string& url, const std::string&, ZentraCenter::Answer answer) {
            if (url.find("/api/feedback/redpoint") != std::string::npos) ++asked;
            engine::World::Current().Post([reply, answer] { answer(std::nullopt, reply); });
        });
    booted.dot->SetActive(true);
    booted.map->CheckRedPoint();
    Check(!booted.dot->activeSelf());  // hidden while the question runs
    booted.h.Step();
    const JObject parsed = JObject::OptParse(reply, JObject(nullptr));
    const bool red =
        parsed != nullptr && !parsed["E"].IsString() && parsed["P"].IsBool() && parsed["P"].AsBool();
    Check(asked == 1);
    Check(booted.dot->activeSelf() == red);
    ZentraCenter::SetTransport(nullptr);
    return 0;
}
