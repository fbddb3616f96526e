// The online-time ticker through the shipped scenes: the Map scene's creator makes exactly one ticker from
// its template and goes, and loading the map again leaves one ticker, never two.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "meta/daily/OnlineCD.h"
#include "tests/meta/scenario/MapFixture.h"

namespace maptest {
namespace {

struct OnlineTicker : MapFixture {
    int Tickers() const {
        int n = 0;
        for (engine::GameObject* root : engine::World::Current().Roots())
            for (OnlineCD* ticker : root->GetComponentsInChildren<OnlineCD>(true))
                n += !ticker->gameObject()->IsDestroying();
        return n;
    }
};

TEST_F(OnlineTicker, TheMapHasExactlyOneTickerEachTimeItLoads) {
    Boot();
    EXPECT_EQ(Tickers(), 0) << "the splash carries none";
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        OpenMap();
        h.Step();
        EXPECT_EQ(Tickers(), 1);
        ASSERT_NE(OnlineCD::Ins(), nullptr);
        EXPECT_EQ(h.Find("CreateOnlineCD"), nullptr) << "the creator destroyed its object";
    }
}

}  // namespace
}  // namespace maptest
