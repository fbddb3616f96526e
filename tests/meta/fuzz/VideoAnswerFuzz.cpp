// The end of a rewarded video is a host answer: any text, read as the finish object (absent when it is no
// object), pays only when it says "Status": true, resumes the music every time, and is never anything worse,
// on the bare pattern and on the action-point popup's video offer.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "framework/json/JObject.h"
#include "game-data/RegisterGameDataTypes.h"
#include "game-data/services/GameServices.h"
#include "meta/RegisterMetaTypes.h"
#include "meta/map/ActionPointPopup.h"
#include "meta/settings/RewardVideo.h"

namespace {

using Tessel::Data::Json::JObject;

struct OneVideo : IAdsModule {
    Answer finish;
    bool IsVideoReady(const std::string&) override { return true; }
    void ShowVideo(const std::string&, Answer start, Answer end) override {
        if (start) start(JObject());
        finish = std::move(end);
    }
};
struct Host : IClientHost {
    OneVideo ads;
    IAdsModule& Ads() override { return ads; }
};
struct Music : IBackgroundMusic {
    int paused = 0, resumed = 0;
    void ADStart() override { ++paused; }
    void ADFinish() override { ++resumed; }
};

struct Booted {
    Booted() {
        RegisterGameDataTypes();
        RegisterMetaTypes();
        GameServices::Register<IClientHost>(&host);
        GameServices::Register<IBackgroundMusic>(&music);
        popup = engine::GameObject::Create("ActionPointPopup")->AddComponent<ActionPointPopup>();
        h.Step();
    }
    engine::testing::Harness h;
    Host host;
    Music music;
    ActionPointPopup* popup = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Booted booted;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const JObject answer = JObject::OptParse(text);
    int paid = 0;
    const int resumed = booted.music.resumed;
    RewardVideo::Watch([&] { ++paid; });
    if (booted.host.ads.finish) booted.host.ads.finish(answer);
    if (paid != (RewardVideo::WatchedToTheEnd(answer) ? 1 : 0)) __builtin_trap();
    if (booted.music.resumed != resumed + 1) __builtin_trap();
    booted.popup->remainADTimes = 6;
    booted.popup->WatchAd(0, 5);
    if (booted.host.ads.finish) booted.host.ads.finish(answer);
    if (booted.popup->remainADTimes != (RewardVideo::WatchedToTheEnd(answer) ? 5 : 6)) __builtin_trap();
    booted.h.Step();
    return 0;
}
