// The redeem-code popup against the loopback game centre: the code goes as typed with the app data in
// order; rewards show in the reward popup, an {"E": text} or an unreadable reply, a dropped connection and a
// stall (ended by the request's time-out) each toast their text and credit nothing; without an address the
// request fails at once with its text as the toast; an empty input sends nothing; a press while the
// request runs sends nothing more.

#include <gtest/gtest.h>

#include "client/game-centre/ZentraCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/json/JObject.h"
#include "meta/daily/CDKPopup.h"
#include "meta/daily/GetItemPopup.h"
#include "tests/meta/MetaPopupFixture.h"
#include "tests/support/FixedZentraConfig.h"
#include "tests/support/LoopbackGameCentre.h"
#include "tests/support/RealTimeWait.h"

namespace metapopups {
namespace {

using testsupport::GameCentreFault;

constexpr const char* kRedeem = "client/useredeemcode";

class RedeemCode : public MetaPopupFixture {
protected:
    RedeemCode() {
        GameClient::ZentraCenter::Reset();
        started = server.Start();
        GameClient::ZentraCenter::BASE_URL = server.Url();
        GameClient::ZentraCenter::AppConfig = std::make_shared<testsupport::FixedZentraConfig>();
        popup = Open("Prefabs/Popups/CDKPopup", true, false);
        h.Step();
    }
    ~RedeemCode() override {
        server.Stop();
        GameClient::ZentraCenter::Reset();
    }
    CDKPopup* Component() const { return popup->GetComponent<CDKPopup>(); }
    /// Types `code` and presses the confirm button.
    void Enter(const std::string& code) {
        Component()->inputField->SetText(code);
        popup->transform()
            ->Find("EnterCDKBtn")
            ->gameObject()
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
        h.Step();
    }
    /// Frames until the popup's request has its answer.
    bool Answered() {
        return testsupport::RunUntilReal(h, [&] { return !Component()->requesting(); });
    }

    testsupport::LoopbackGameCentre server;
    bool started = false;
    engine::GameObject* popup = nullptr;
};

TEST_F(RedeemCode, TheCodeGoesAsTypedAndEachReplyEndsInTheRewardPopupOrAToast) {
    ASSERT_TRUE(started);
    struct Row {
        const char* what;
        GameCentreFault fault;
        const char* text;
        const char* toast;  // empty: the reward popup shows
        int coins;          // credited once the reward popup is collected
    } rows[] = {
        {"rewards", GameCentreFault::Reply, R"([{"itemId": 8, "amount": 100}, {"itemId": 0, "amount": 2}])",
         "", 100},
        {"no rewards", GameCentreFault::Reply, "[]", "", 0},
        {"not a list", GameCentreFault::Reply, R"({"itemId": 8})", "", 0},
        {"a used code", GameCentreFault::Error, "The code has been used", "The code has been used", 0},
        {"garbage", GameCentreFault::NotJson, "", GameClient::ZentraCenter::kFormatError, 0},
    };
    size_t sent = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Data().SetAmount(RewardType::PlayCoin, 0);
        server.SetFault(kRedeem, r.fault, r.text);
        Enter(" AB12 ");
        ASSERT_TRUE(Answered());
        ASSERT_EQ(server.Requests(kRedeem).size(), ++sent);
        EXPECT_EQ(server.Requests(kRedeem).back().p,
                  R"({"appId":"app-1","uid":"dev-1","pkgType":"desktop","code":" AB12 "})")
            << "in order, the code untrimmed";
        h.Step();
        if (*r.toast) {
            EXPECT_EQ(Tip(), r.toast);
            EXPECT_EQ(RewardPopup(), nullptr);
        } else {
            ASSERT_NE(RewardPopup(), nullptr);
            RewardPopup()->GetComponent<GetItemPopup>()->CloseClick();
            h.RunFor(3);
        }
        EXPECT_EQ(Coins(), r.coins);
        EXPECT_NE(engine::GameObject::Find("Canvas/CDKPopup"), nullptr) << "the popup stays open";
        EXPECT_EQ(Component()->inputField->text, " AB12 ") << "and keeps the code";
        h.RunFor(3);  // the toast and the reward popup are gone
    }
}

TEST_F(RedeemCode, ADroppedConnectionToastsAndAStallEndsAtTheTimeOut) {
    ASSERT_TRUE(started);
    server.SetFault(kRedeem, GameCentreFault::Close);
    Enter("AB12");
    ASSERT_TRUE(Answered());
    h.Step();
    EXPECT_FALSE(Tip().empty()) << "the transport's error text";
    h.RunFor(3);

    server.SetFault(kRedeem, GameCentreFault::Stall);
    const double before = h.world().unscaledTime();
    Enter("AB12");
    ASSERT_TRUE(testsupport::RunUntilReal(h, [&] { return server.Requests(kRedeem).size() == 2; }));
    EXPECT_TRUE(Component()->requesting());
    Enter("AB12");  // pressed again while the first one runs
    Enter("CD34");
    testsupport::RunForReal(h, 0.3);
    EXPECT_EQ(server.Requests(kRedeem).size(), 2u) << "a press while the request runs sends nothing";
    ASSERT_TRUE(h.RunUntil([&] { return !Component()->requesting(); },
                           GameClient::ZentraCenter::kRequestTimeout + 1));
    EXPECT_GE(h.world().unscaledTime() - before, GameClient::ZentraCenter::kRequestTimeout - 1)
        << "held till then";
    h.Step();
    EXPECT_FALSE(Tip().empty()) << "the time-out's text";
    EXPECT_EQ(Coins(), 0);
    server.Release();
    h.RunFor(3);
    server.SetFault(kRedeem, GameCentreFault::Reply, "[]");
    Enter("EF56");
    ASSERT_TRUE(Answered());
    EXPECT_EQ(server.Requests(kRedeem).size(), 3u) << "after the answer a press sends again";
}

TEST_F(RedeemCode, AnEmptyInputSendsNothingAndWithoutAnAddressTheRequestFailsAtOnce) {
    ASSERT_TRUE(started);
    Enter("");
    EXPECT_EQ(Tip(), "Please enter a code first.");
    EXPECT_FALSE(Component()->requesting());
    testsupport::RunForReal(h, 0.2);
    EXPECT_EQ(server.RequestCount(), 0u);
    h.RunFor(3);

    GameClient::ZentraCenter::BASE_URL.clear();
    Enter("AB12");
    h.Step(2);
    EXPECT_FALSE(Component()->requesting()) << "failed at once";
    EXPECT_EQ(Tip(), GameClient::ZentraCenter::kNoAddressError);
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
}  // namespace metapopups
