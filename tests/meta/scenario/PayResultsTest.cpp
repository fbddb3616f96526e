// Goods of payments that completed while the game was closed, through the shipped game and the loopback
// game centre: the start credits them once through the reward popup, and neither a restart on the same
// data directory nor a repeated "IAP.Result" credits them again.

#include "client/Client.h"
#include "client/game-centre/ZentraCenter.h"
#include "game-data/progress/GameData.h"
#include "tests/meta/scenario/MapFixture.h"
#include "tests/support/LoopbackGameCentre.h"
#include "tests/support/RealTimeWait.h"

namespace {

using GameClient::ZentraCenter;
using testsupport::GameCentreFault;

struct PayResults : maptest::MapFixture {
    PayResults() {
        ZentraCenter::Reset();
        started = server.Start();
        ZentraCenter::BASE_URL = server.Url();
    }
    ~PayResults() override {
        server.Stop();
        ZentraCenter::Reset();
    }
    static int Coins() { return GameData::Ins() ? GameData::Ins()->GetPlayerCoin() : -1; }
    /// Waits until the game centre has had `count` pay-result questions and a short real while more.
    void Asked(size_t count) {
        ASSERT_TRUE(testsupport::RunUntilReal(
            h, [&] { return server.Requests("order/getpayresult").size() >= count; }, 5));
        testsupport::RunForReal(h, 0.3);  // the reply lands within it
    }

    testsupport::LoopbackGameCentre server;
    bool started = false;
};

TEST_F(PayResults, GoodsPaidWhileClosedAreCreditedOnceAtTheStartAndNeverAgain) {
    ASSERT_TRUE(started);
    server.SetPayResults(R"([{"payload":[{"itemId":8,"amount":100}],"count":2}])");
    // Held until the coins before it are known.
    server.SetFault("order/getpayresult", GameCentreFault::Hold);
    Boot();
    ASSERT_TRUE(testsupport::RunUntilReal(
        h, [&] { return server.HeldCount() == 1; }, 5));
    const int before = Coins();
    server.SetFault("order/getpayresult", GameCentreFault::Serve);
    server.Release();
    ASSERT_TRUE(testsupport::RunUntilReal(
        h, [&] { return Coins() == before + 200; }, 5))
        << Coins();
    EXPECT_TRUE(Shown("Canvas/GetItemPopup")) << "the reward popup shows what was credited";
    testsupport::RunForReal(h, 0.3);
    EXPECT_EQ(Coins(), before + 200);

    // A restart on the same data directory asks again and gets nothing more.
    GameClient::Client::Ins()->RestartGame();
    h.Step(3);
    Asked(2);
    EXPECT_EQ(Coins(), before + 200);
    // The host tells of a result twice: each question comes back empty.
    host->Emit("IAP.Result", "{}");
    host->Emit("IAP.Result", "{}");
    Asked(4);
    EXPECT_EQ(Coins(), before + 200);
}

}  // namespace
