// Events reach their listeners through the client host's event bus, in order; without a host nothing is
// kept or called.

#include <gtest/gtest.h>

#include <stdexcept>

#include "game-data/events/EventManager.h"
#include "tests/client/ClientFixture.h"

namespace {

using namespace GameClient;
using clienttest::ClientTest;

// The expected numbers follow the listing here: the event at index i must carry the first one's
// number plus i, so index 3 is the first plus 3. Adding, dropping or moving an event in that
// sequence breaks the test.
TEST_F(ClientTest, TheGameEventsAreNumberedInTheirOrder) {
    ClientEvent* events[] = {&EventManager::EventCoinChanged(),      &EventManager::MapChange(),
                             &EventManager::EventAPChange(),         &EventManager::EventInfiniteChange(),
                             &EventManager::EventGrowthTimeChange(), &EventManager::EventOnlineTime(),
                             &EventManager::EventLevelChange(),      &EventManager::EventLuckyFresh()};
    for (int i = 1; i < 8; ++i) EXPECT_EQ(events[i]->ID(), events[0]->ID() + i);
    // A plain event draws from the same counter as the named ones, and EvtID() reads back the
    // number handed out last, so it equals this event's ID until another event is built.
    ClientEvent later;
    EXPECT_EQ(later.ID(), ClientEvent::EvtID());
    EXPECT_GT(later.ID(), events[7]->ID());
}

TEST_F(ClientTest, ListenersAreCalledInOrderWithTheEventAndItsArguments) {
    Boot();
    ClientEvent& evt = EventManager::MapChange();
    std::vector<std::string> calls;
    auto a = evt.Register([&](ClientEvent& e, const ClientEvent::Args& args) {
        // The -1 stands for an empty argument list, which keeps a bare Trigger() apart from one
        // that passes a number.
        calls.push_back("a" + std::to_string(e.ID()) + ":" +
                        std::to_string(args.empty() ? -1.f : args[0].AsFloat()));
    });
    auto b = evt.Register([&](ClientEvent&, const ClientEvent::Args&) { calls.push_back("b"); });
    auto b2 = evt.Register([&](ClientEvent&, const ClientEvent::Args&) { calls.push_back("b"); });
    (void)b2;
    evt.Trigger({engine::Value(12.5f)});
    EXPECT_EQ(calls, (std::vector<std::string>{"a" + std::to_string(evt.ID()) + ":12.500000", "b", "b"}));

    calls.clear();
    // Both tokens are given back out of registration order. What still runs afterwards is the
    // listener behind b2.
    evt.Remove(b);
    evt.Remove(a);
    evt.Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}))
        << "the same listener added twice and removed once runs once";
    evt.RemoveAll();
    calls.clear();
    evt.Trigger();
    EXPECT_TRUE(calls.empty());
    EventManager::EventOnlineTime().Trigger();  // nobody listens: nothing happens
}

TEST_F(ClientTest, AThrowingListenerIsLoggedAndTheRestOfTheChainSkipped) {
    Boot();
    ClientEvent& evt = EventManager::EventLuckyFresh();
    int after = 0;
    evt.Register([](ClientEvent&, const ClientEvent::Args&) { throw std::runtime_error("listener broke"); });
    // Registered second on purpose: the counter sits behind the throwing listener, so a count of 0
    // shows that the chain stopped there.
    evt.Register([&](ClientEvent&, const ClientEvent::Args&) { ++after; });
    EXPECT_NO_THROW(evt.Trigger());
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(h.log().Contains("listener broke", engine::LogLevel::Exception)) << h.log().Dump();
    evt.RemoveAll();
}

TEST_F(ClientTest, WithoutAHostEventsDoNothing) {
    ClientEvent& evt = EventManager::EventCoinChanged();
    int calls = 0;
    // Without a host Register() keeps nothing and returns 0 as its token.
    EXPECT_EQ(evt.Register([&](ClientEvent&, const ClientEvent::Args&) { ++calls; }), 0);
    evt.Trigger();
    Client* c = Boot();
    evt.Trigger();
    EXPECT_EQ(calls, 0) << "a listener offered before the host existed was not kept";
    evt.Register([&](ClientEvent&, const ClientEvent::Args&) { ++calls; });
    evt.Trigger();
    EXPECT_EQ(calls, 1);
    // Destroyed at once, with no frame in between, so the very next Trigger() already finds no
    // host.
    engine::DestroyImmediate(c->gameObject());
    evt.Trigger();
    EXPECT_EQ(calls, 1) << "listeners go with the host";
}

}  // namespace
