// Any reply text to any game-centre action: every operation calls back exactly once, the upload ends
// (the next can start), and nothing crashes. The reply arrives a frame later, as from the web.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "client/game-centre/ZentraCenter.h"
#include "client/game-centre/ZentraPayOrder.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/testing/Harness.h"
#include "tests/support/FixedZentraConfig.h"

namespace {

using GameClient::ZentraCenter;
using GameClient::ZentraPayOrder;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::testing::Harness* harness = [] {
        auto* h = new engine::testing::Harness();
        // Only the operations below post: the component's own uploads and heartbeats stay off.
        engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
        ZentraCenter::BASE_URL = "http://127.0.0.1:9";
        ZentraCenter::Init(std::make_shared<testsupport::FixedZentraConfig>());
        return h;
    }();
    const std::string reply(reinterpret_cast<const char*>(data), size);
    ZentraCenter::SetTransport([reply](const std::string&, const std::string&, ZentraCenter::Answer answer) {
        engine::World::Current().Post([reply, answer] { answer(std::nullopt, reply); });
    });

    int calls = 0;
    ZentraCenter::RequestAPI("Client.UseRedeemCode", JObject{{"code", "x"}},
                             [&](const auto&, const auto&, const JToken&) { ++calls; });
    ZentraCenter::CheckFeedbackRedPoint("", [&](bool) { ++calls; });
    ZentraPayOrder::GetOrderList([&](const std::vector<ZentraPayOrder::Ptr>&) { ++calls; }, "");
    ZentraPayOrder::GetPayResult([&](const JArray&) { ++calls; });
    ZentraPayOrder order(
        JObject::Parse(R"({"id":1,"name":"n","payload":[],"info":{},"usPrice":1,"cnPrice":2,"order":0})"));
    order.StartPay(
        1, JObject(), [](const JObject&, ZentraPayOrder::PayCallback done) { done(JObject()); },
        [&](const JObject&) { ++calls; });
    ZentraCenter::AddLog(JObject{{"type", "test"}});
    Check(ZentraCenter::isSendingLog || ZentraCenter::SendLogs());
    harness->Step();
    Check(calls == 5);
    Check(!ZentraCenter::isSendingLog);
    ZentraCenter::SetTransport(nullptr);
    return 0;
}
