// The client host: module order, the start continuation and the inited flag, the function table, and how
// host answers reach the game a frame later.

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

#include "game-data/services/GameServices.h"
#include "tests/client/ClientFixture.h"

namespace {

using namespace GameClient;
using clienttest::ClientTest;
using Tessel::Data::Json::JObject;

TEST_F(ClientTest, ModulesStartInTheirFixedOrderAndTheContinuationRunsBeforeInited) {
    Client* c = Client::Create();
    ASSERT_EQ(Client::Ins(), c);
    ASSERT_EQ(&GameServices::Client(), static_cast<IClientHost*>(c));
    bool initedInside = true;
    c->Init([&] {
        continuationRan = true;
        initedInside = Client::IsInited();
    });
    EXPECT_FALSE(continuationRan) << "the bridge waits for the host's answer to \"init\"";
    ASSERT_EQ(c->modList.size(), 8u);
    const std::type_info* order[] = {
        &typeid(NativeModule), &typeid(EventModule), &typeid(AdsModule),          &typeid(AnalytcsModule),
        &typeid(LoginModule),  &typeid(IAPModule),   &typeid(NotificationModule), &typeid(WordFilterModule)};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(typeid(*c->modList[i]), *order[i]) << i;
    h.Step();
    EXPECT_TRUE(continuationRan) << "the answer arrives a frame later";
    EXPECT_FALSE(initedInside);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(host->calls, (std::vector<std::string>{"setCallback", "init", "initAds"}));
    EXPECT_TRUE(h.log().Contains("客户端开始初始化"));
    EXPECT_TRUE(h.log().Contains("客户端初始化结束"));

    engine::DestroyImmediate(c->gameObject());
    EXPECT_EQ(Client::Ins(), nullptr);
    EXPECT_FALSE(Client::IsInited());
    EXPECT_FALSE(GameServices::Has<IClientHost>());
}

TEST_F(ClientTest, TheFunctionTableNamesFortyFiveHostFunctions) {
    const auto& table = NativeModule::funcIdMap();
    EXPECT_EQ(table.size(), 45u);
    for (const auto& [name, number] : table) EXPECT_TRUE(number <= 6 || number >= 10) << name;
    EXPECT_EQ(NativeModule::getFunc("reportEvent"), 2);
    EXPECT_EQ(NativeModule::getFunc("showVideoAds"), 22);
    EXPECT_EQ(NativeModule::getFunc("downloadCloudArchive"), 47);
    try {
        NativeModule::getFunc("fly");
        ADD_FAILURE() << "an unknown function is our own bug";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NativeFunc fly not found in dict");
    }
}

TEST_F(ClientTest, CallbackIdsCountUpAndEachAnswerArrivesOnceAFrameLater) {
    Client* c = Boot();
    NativeDelegate* d = c->Native().nativeDelegate();
    int before = d->cbID;
    EXPECT_EQ(d->WrapCallback(nullptr), -1) << "an absent callback registers nothing";
    int answers = 0;
    JObject got(nullptr);
    int id = d->WrapCallback([&](const JObject& o) {
        ++answers;
        got = o;
    });
    EXPECT_EQ(id, before + 1);
    c->Native().OnCallback(id, "{\"Status\": true}");
    c->Native().OnCallback(id, "{\"Status\": true}");
    EXPECT_EQ(answers, 0) << "never in the frame the answer arrived";
    h.Step();
    EXPECT_EQ(answers, 1) << "a second answer for one id is ignored";
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got["Status"].OptBool(false));

    int id2 = d->WrapCallback([&](const JObject& o) { got = o; });
    c->Native().OnCallback(id2, "not json");
    h.Step();
    EXPECT_EQ(got, nullptr) << "content that is no JSON object reaches the handler as an absent object";
    c->Native().OnCallback(999, "{}");  // unknown ids are ignored
    h.Step();
}

TEST_F(ClientTest, HostEventsReachTheirHandlersAtOnceInRegistrationOrder) {
    Client* c = Boot();
    std::vector<int> order;
    int a = c->Native().RegisterEvent("IAP.Update", [&](const JObject&) { order.push_back(1); });
    c->Native().RegisterEvent("IAP.Update", [&](const JObject&) { order.push_back(2); });
    c->Native().OnEvent("IAP.Update", "{}");
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    c->Native().RemoveEvent("IAP.Update", a);
    c->Native().OnEvent("IAP.Update", "{}");
    c->Native().OnEvent("Unknown", "{}");
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}

}  // namespace
