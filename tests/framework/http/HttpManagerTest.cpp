// The web request queue: answers in queue order once per frame, time-outs on real time, progress every
// frame and once more after the answer, requests queued by callbacks, and the queue's own object.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "engine/net/MainThreadGate.h"
#include "engine/testing/Harness.h"
#include "framework/http/HttpManager.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/RealTimeWait.h"

namespace {

using Tessel::Http::HttpManager;

// Only status and body are set; the other fields keep the defaults of ScriptedReply, and Stalled
// builds its fault on top of this.
testsupport::ScriptedReply Reply(int status, const std::string& body) {
    testsupport::ScriptedReply r;
    r.status = status;
    r.body = body;
    return r;
}
using testsupport::RunUntilReal;

class HttpQueue : public ::testing::Test {
protected:
    // A failed fatal assertion in SetUp keeps the test body from running, so no test talks to a
    // server that did not start.
    void SetUp() override { ASSERT_TRUE(server.Start()); }
    void TearDown() override { server.Stop(); }

    // The unnamed stream closes at the end of its statement, so the content is on disk before the
    // address is handed out.
    std::string FileUrl(const std::string& name, const std::string& content) {
        auto path = h.dataDir() / name;
        std::ofstream(path) << content;
        return "file://" + path.string();
    }
    // The reply is scripted as a normal 200 whose fault holds it back for the given seconds.
    void Stalled(const std::string& path, double seconds) {
        testsupport::ScriptedReply r = Reply(200, "late");
        r.fault = testsupport::HttpFault::Stall;
        r.stallSeconds = seconds;
        server.Reply(path, r);
    }

    engine::testing::Harness h;
    testsupport::LoopbackHttpServer server;
};

TEST_F(HttpQueue, AnswersCarryTheErrorTextOrNone) {
    server.Reply("/ok", Reply(200, "fine"));
    server.Reply("/missing", Reply(404, "gone"));
    std::vector<std::string> answers;
    // Each callback outlives the call that makes it, so it holds its own copy of who, while
    // answers is shared by reference and must live until the last reply.
    auto record = [&](const std::string& who) {
        return [&answers, who](const std::optional<std::string>& error, const engine::WebRequest::Ptr& www) {
            answers.push_back(who + ":" + (error ? "error" : "ok") + ":" + www->downloadHandler().text());
        };
    };
    HttpManager::SimpleGet(server.Url("/ok"), record("get"));
    HttpManager::SimplePost(server.Url("/ok"), {{"a", "1"}}, record("post"));
    // The last two arguments are the progress callback, left empty here, and the time-out in
    // seconds, where 0 turns the time-out off.
    HttpManager::Get(server.Url("/missing"), record("missing"), {}, 0);
    ASSERT_TRUE(RunUntilReal(h, [&] { return answers.size() == 3; }));
    // Membership is checked and not position, since a request queued earlier may finish in a later
    // frame.
    EXPECT_TRUE(std::find(answers.begin(), answers.end(), "get:ok:fine") != answers.end());
    EXPECT_TRUE(std::find(answers.begin(), answers.end(), "post:ok:fine") != answers.end());
    EXPECT_TRUE(std::find(answers.begin(), answers.end(), "missing:error:gone") != answers.end())
        << "the body of an error reply is kept";
    // The server also saw the GET requests, which carry no form, so only the POST is looked into.
    for (auto& r : server.Requests()) {
        if (r.method == "POST") {
            EXPECT_EQ(r.Form()["a"], "1");
        }
    }
    EXPECT_TRUE(HttpManager::ins()->requests().empty());
}

TEST_F(HttpQueue, TwoRequestsDoneInOneFrameAreAnsweredInTheOrderQueued) {
    Stalled("/slow", 0.2);
    std::vector<std::string> order;
    HttpManager::Get(
        server.Url("/slow"), [&](auto&, auto&) { order.push_back("slow, queued first"); }, {}, 0);
    HttpManager::Get(
        FileUrl("quick.txt", "q"), [&](auto&, auto&) { order.push_back("quick, done first"); }, {}, 0);
    // Both finish before the next frame looks.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // No frame ran during the sleep, so this single step meets both finished requests. The slow
    // one was held for 0.2 s and the file read had no such delay, so answering by completion time
    // would give the reverse order.
    h.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"slow, queued first", "quick, done first"}));
}

TEST_F(HttpQueue, ATimeOutCountsRealTimeEvenWhilePausedAndLeavesTheQueueFirst) {
    Stalled("/stall", 30);
    // A zero scale stops scaled time, so the time-out below can only come from the real-time
    // clock.
    h.world().SetTimeScale(0);
    std::optional<std::string> error;
    float answeredAt = -1;
    // Starts at a value no queue here reaches, so a callback that never ran cannot pass for an
    // empty queue.
    size_t pendingAtAnswer = 99;
    const float queuedAt = engine::Time::realtimeSinceStartup();
    HttpManager::SimpleGet(server.Url("/stall"),
                           [&](const std::optional<std::string>& e, const engine::WebRequest::Ptr&) {
                               error = e;
                               answeredAt = engine::Time::realtimeSinceStartup();
                               pendingAtAnswer = HttpManager::ins()->requests().size();
                           });
    // The two runs bracket the 20 s time-out of SimpleGet: 19.9 s is still too early, and 19.9 +
    // 0.2 = 20.1 s is past it.
    h.RunFor(19.9);
    EXPECT_FALSE(error) << "not before 20 s";
    h.RunFor(0.2);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "TimeOut");
    EXPECT_GE(answeredAt - queuedAt, 20.0f);
    // The upper bound is 20 + 1.5/60 = 20.025 s, which leaves one and a half frames at 60 per
    // second.
    EXPECT_LT(answeredAt - queuedAt, 20.0f + 1.5f / 60) << "answered in the first frame past the time-out";
    EXPECT_EQ(pendingAtAnswer, 0u) << "the request left the queue before its callback ran";
}

TEST_F(HttpQueue, NoTimeOutWaitsForEver) {
    Stalled("/stall", 30);
    int answers = 0;
    HttpManager::Get(
        server.Url("/stall"), [&](auto&, auto&) { ++answers; }, {}, 0);
    // A negative time-out must behave like 0, so both requests are expected to stay pending.
    HttpManager::Get(
        server.Url("/stall"), [&](auto&, auto&) { ++answers; }, {}, -5);
    // Short of the engine's own stall limit, which ends any transfer that moves nothing (on the virtual
    // clock in a headless run).
    h.RunFor(engine::WebRequest::kDefaultStallTimeout - 1);
    EXPECT_EQ(answers, 0);
    // The size shows that the requests are still waiting, and were not dropped without an answer.
    EXPECT_EQ(HttpManager::ins()->requests().size(), 2u);
}

TEST_F(HttpQueue, ProgressIsReportedEveryFrameAndOnceMoreAfterTheAnswer) {
    // Later than a headless frame holds for an answer, so the frames below run while it is out.
    Stalled("/slow", engine::MainThreadGate::kHoldSeconds + 0.5);
    std::vector<std::string> events;
    HttpManager::Get(
        server.Url("/slow"), [&](auto&, auto&) { events.push_back("done"); },
        [&](float p) { events.push_back(p >= 1 ? "progress 1" : "progress"); }, 0);
    h.Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"progress", "progress", "progress"}));
    auto done = [&] { return std::find(events.begin(), events.end(), "done") != events.end(); };
    ASSERT_TRUE(RunUntilReal(h, done));
    h.Step(3);
    ASSERT_GE(events.size(), 2u);
    // Three frames have run since the answer. Any report beyond the single final one would push
    // "done" further from the end, so its place second from last proves that reporting stopped.
    EXPECT_EQ(events[events.size() - 2], "done") << "one more report after the answer, then none";
    EXPECT_EQ(events.back(), "progress 1");
}

TEST_F(HttpQueue, ARequestQueuedByACallbackIsPolledInTheSamePass) {
    // Zero stands for "not yet set" in both frame numbers.
    uint64_t answerFrame = 0, followUpFirstProgress = 0;
    HttpManager::Get(
        FileUrl("a.txt", "a"),
        [&](auto&, auto&) {
            answerFrame = h.world().frameCount();
            HttpManager::Get(
                FileUrl("b.txt", "b"), {},
                [&](float) {
                    // Progress repeats each frame, so only the first report may set the number.
                    if (!followUpFirstProgress) followUpFirstProgress = h.world().frameCount();
                },
                0);
        },
        {}, 0);
    ASSERT_TRUE(RunUntilReal(h, [&] { return answerFrame != 0; }));
    // Equal frames mean that the pass also reached the entry its own callback had appended; a pass
    // over a fixed snapshot would report one frame later.
    EXPECT_EQ(followUpFirstProgress, answerFrame);
}

TEST_F(HttpQueue, TheQueueLivesOnOnePersistentObjectAndDropsItsEntriesWhenDestroyed) {
    Stalled("/stall", 30);
    HttpManager* q = HttpManager::ins();
    EXPECT_EQ(q->gameObject()->name, "HttpManager(Auto)");
    EXPECT_TRUE(q->gameObject()->IsPersistent());
    int answers = 0;
    // The time-out is 1 s and the run below lasts 5 s, so an entry that outlived its object would
    // have answered with a time-out by then.
    HttpManager::Get(
        server.Url("/stall"), [&](auto&, auto&) { ++answers; }, {}, 1);
    engine::Destroy(q->gameObject());
    h.Step();
    h.RunFor(5);
    EXPECT_EQ(answers, 0) << "dropped without calls";
    // ins() builds a fresh queue once the old object is gone, so the pointer q must not be used
    // after the destruction.
    EXPECT_TRUE(HttpManager::ins()->requests().empty()) << "a new, empty queue";
}

TEST_F(HttpQueue, AnAddressOfAnotherSchemeEndsWithAnError) {
    std::optional<std::string> error;
    bool answered = false;
    HttpManager::SimpleGet("ftp://127.0.0.1/x", [&](const std::optional<std::string>& e, auto&) {
        answered = true;
        error = e;
    });
    ASSERT_TRUE(RunUntilReal(h, [&] { return answered; }));
    ASSERT_TRUE(error);
    // Only the presence of some text is required, as the wording is left to the engine.
    EXPECT_NE(*error, "");
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
