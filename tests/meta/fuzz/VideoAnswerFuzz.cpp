// The host's answer at the end of a rewarded video is outside input: whatever its text, the chests' video
// pattern resumes the music once and pays only for an object whose "Status" reads true, never twice.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/json/JObject.h"
#include "game-data/services/GameServices.h"
#include "meta/map/RewardedVideo.h"

namespace {

using Tessel::Data::Json::JObject;

struct AnsweringAds : IAdsModule {
    JObject answer{nullptr};
    bool IsVideoReady(const std::string&) override { return true; }
    void ShowVideo(const std::string&, Answer start, Answer finish) override {
        start(JObject(nullptr));
        finish(answer);
    }
};

struct Host : IClientHost {
    AnsweringAds ads;
    IAdsModule& Ads() override { return ads; }
};

struct Music : IBackgroundMusic {
    int paused = 0, resumed = 0;
    void ADStart() override { ++paused; }
    void ADFinish() override { ++resumed; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Host host;
    static Music music;
    GameServices::Register<IClientHost>(&host);
    GameServices::Register<IBackgroundMusic>(&music);
    const std::string text(reinterpret_cast<const char*>(data), size);
    host.ads.answer = JObject::OptParse(text, JObject(nullptr));
    music.paused = music.resumed = 0;
    int paid = 0;
    RewardedVideo::Show([&paid] { ++paid; });
    if (music.paused != 1 || music.resumed != 1) std::abort();
    if (paid > 1) std::abort();
    const JObject& answer = host.ads.answer;
    if (paid == 1 && (answer == nullptr || answer["Status"].IsNone())) std::abort();
    if (paid != (RewardedVideo::Completed(answer) ? 1 : 0)) std::abort();
    return 0;
}
