// Any reply text to a house-ad request: the reply step calls back exactly once, and an ad object read from
// any "data" keeps its cache path inside the "ADImages" folder of the data directory.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/services/PalloAdInfo.h"
#include "client/services/PalloAds.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::testing::Harness* harness = new engine::testing::Harness();
    (void)harness;
    using GameClient::PalloAdInfo;
    using GameClient::PalloAds;
    const std::string reply(reinterpret_cast<const char*>(data), size);
    int calls = 0;
    PalloAds::ReadReply(
        std::nullopt, reply, [&](bool ok, const Tessel::Data::Json::JToken& answer, const std::string&) {
            ++calls;
            if (!ok) return;
            PalloAdInfo ad(answer.OptObject());
            const std::string folder = engine::Application::persistentDataPath() + "/ADImages/";
            if (ad.texturePath.rfind(folder, 0) != 0 ||
                ad.texturePath.find('/', folder.size()) != std::string::npos)
                std::abort();
            (void)ad.ToJson().ToString();
        });
    if (calls != 1) std::abort();
    return 0;
}
