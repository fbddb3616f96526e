// Web requests against the loopback server and file addresses: methods, bodies, headers, errors, limits,
// downloads, aborts, and delivery on the main thread in a frame.

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/net/MainThreadGate.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Files.h"
#include "engine/testing/Harness.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/RealTimeWait.h"

using engine::WebRequest;
using testsupport::HttpFault;
using testsupport::ScriptedReply;
namespace fs = std::filesystem;

namespace {

// Sends real requests over the loopback connection, or to files on disk, and checks what the
// caller gets back against what the server recorded. A test scripts a reply for a path with Text
// or Fault, builds a WebRequest and mostly hands it to SendAndRun, which steps frames until the
// end is delivered. The network answers in real time, so the waits are bounded by real seconds.
// SendAndRun expects exactly one callback, so a test that sends several requests sets the counter
// back to 0 before each further one.
ScriptedReply Text(int status, const std::string& body) {
    ScriptedReply r;
    r.status = status;
    r.body = body;
    return r;
}

// The body only matters for a fault that lets one through. The stall time is in seconds and is
// meant for HttpFault::Stall.
ScriptedReply Fault(HttpFault fault, double stallSeconds = 0) {
    ScriptedReply r = Text(200, "late body");
    r.fault = fault;
    r.stallSeconds = stallSeconds;
    return r;
}

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }

    /// Sends and runs frames until done; records where and when the callback ran.
    void SendAndRun(const WebRequest::Ptr& r, double realSeconds = 10) {
        // Taken before Send, so that a callback in the sending frame would fail the later-frame
        // check below.
        uint64_t sentAt = harness.world().frameCount();
        r->Send([this](WebRequest& done) {
            ++callbacks;
            callbackThread = std::this_thread::get_id();
            callbackFrame = harness.world().frameCount();
            EXPECT_TRUE(done.isDone());
        });
        EXPECT_FALSE(r->isDone()) << "the end is never delivered inside Send";
        // A failed ASSERT leaves only this helper: the checks below are skipped, but the calling
        // test goes on.
        ASSERT_TRUE(testsupport::RunUntilReal(harness, [&] { return r->isDone(); }, realSeconds)) << r->url();
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(callbackThread, std::this_thread::get_id()) << "callbacks run on the main thread";
        EXPECT_GT(callbackFrame, sentAt) << "callbacks run in a later frame";
    }

    // Gives bare names without their folder, so a test can compare a folder's whole content with a
    // short list.
    std::vector<std::string> FilesIn(const fs::path& dir) {
        std::vector<std::string> out;
        for (auto& e : engine::Files::List(dir.string())) out.push_back(e.name);
        return out;
    }

    // Members are destroyed in reverse order, so the server goes first and the harness with its
    // world after it.
    engine::testing::Harness harness;
    testsupport::LoopbackHttpServer server;
    int callbacks = 0;
    std::thread::id callbackThread;
    uint64_t callbackFrame = 0;
};

// ---- methods and bodies ----------------------------------------------------------------------------------------

TEST_F(WebRequestTest, GetDeliversStatusBodyAndHeaders) {
    ScriptedReply reply = Text(200, "hello, 世界");
    reply.headers = {{"X-Version", "7"}};
    server.Reply("/hello", reply);
    // The reply is registered under the bare path, so the query must not get in the way of finding
    // it. The server reports the two separately.
    auto r = WebRequest::Get(server.Url("/hello?lang=zh"));
    EXPECT_EQ(r->method(), "GET");
    SendAndRun(r);
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->downloadHandler().text(), "hello, 世界");
    // The header was sent as X-Version, so this lookup must ignore case.
    EXPECT_EQ(r->GetResponseHeader("x-version"), "7");
    EXPECT_FLOAT_EQ(r->downloadProgress(), 1);
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/hello");
    EXPECT_EQ(seen[0].query, "lang=zh");
}

TEST_F(WebRequestTest, FormPostEncodesEveryField) {
    server.Reply("/form", Text(200, "ok"));
    // Each value would break under careless encoding: a bare & or = would split the field, a bare
    // + would be read back as a space, and an empty value could be dropped.
    engine::WebForm form = {{"P", "{\"a\": 1, \"b\": \"x&y=z\"}"}, {"name", "李 雷"}, {"empty", ""}, {"plus", "1+1"}};
    auto r = WebRequest::Post(server.Url("/form"), form);
    SendAndRun(r);
    EXPECT_EQ(r->error(), "");
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // Compared as a map, so the order of the fields on the way does not matter.
    std::map<std::string, std::string> want(form.begin(), form.end());
    EXPECT_EQ(seen[0].Form(), want);
}

TEST_F(WebRequestTest, RawPostSendsTheBodyWholeWithItsHeaders) {
    server.Reply("/api/report/alive", Text(200, "{}"));
    // A real deflate body: the server inflates it, so a single wrong byte on the way fails the request.
    std::string plain = std::string("{\"P\": \"") + '\0' + '\xff' + " binary\"}";
    plain += std::string(5000, 'z');  // big enough that a client might otherwise wait for 100 Continue
    // compressBound gives only an upper limit for the buffer. compress then writes the true length
    // into size, and the resize below cuts off the unused tail, which would otherwise be sent as
    // part of the body.
    uLongf size = compressBound(plain.size());
    std::string body(size, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(body.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
                       plain.size()),
              Z_OK);
    body.resize(size);
    auto r = WebRequest::Post(server.Url("/api/report/alive"), body, "application/json",
                              {{"Content-Encoding", "deflate"}, {"X-Sign", "abc"}});
    SendAndRun(r);
    EXPECT_EQ(r->error(), "");
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    // The recorded body is already inflated, while the Content-Length checked below is that of the
    // compressed bytes.
    EXPECT_EQ(seen[0].body, plain);
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(seen[0].Header("Content-Encoding"), "deflate");
    EXPECT_EQ(seen[0].Header("X-Sign"), "abc");
    EXPECT_EQ(seen[0].Header("Content-Length"), std::to_string(body.size()));
    // The body must go out in one piece with a known length: not chunked, and without asking the
    // server for leave first.
    EXPECT_EQ(seen[0].Header("Transfer-Encoding"), "");
    EXPECT_EQ(seen[0].Header("Expect"), "");
}

// ---- errors and limits -----------------------------------------------------------------------------------------

TEST_F(WebRequestTest, StatusFourHundredAndAboveIsAnErrorAndKeepsTheBody) {
    struct Case {
        int status;
        bool error;
    };
    // 399 and 400 sit on either side of the border. 204 is a success that carries no body, so its
    // reply is left empty.
    const Case cases[] = {{200, false}, {204, false}, {399, false}, {400, true}, {404, true}, {500, true}, {503, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        std::string path = "/status" + std::to_string(c.status);
        server.Reply(path, Text(c.status, c.status == 204 ? "" : "reply " + std::to_string(c.status)));
        callbacks = 0;
        auto r = WebRequest::Get(server.Url(path));
        SendAndRun(r);
        EXPECT_EQ(r->responseCode(), c.status);
        EXPECT_EQ(!r->error().empty(), c.error) << r->error();
        if (c.error) {
            // The message has to name the status, and the server's body stays readable beside it,
            // so a caller can show both.
            EXPECT_NE(r->error().find(std::to_string(c.status)), std::string::npos) << r->error();
            EXPECT_EQ(r->downloadHandler().text(), "reply " + std::to_string(c.status));
        }
    }
}

TEST_F(WebRequestTest, AStalledServerFailsWithinTheLimitsEvenWithoutATimeOut) {
    // The server would answer after 20 s; the requests must give up long before.
    server.Reply("/stall", Fault(HttpFault::Stall, 20));
    struct Case {
        const char* name;
        double stallLimit;
        double timeout;
    };
    // Each row leaves one limit to fire. In the first the overall time-out is 0, which means none,
    // and the stall limit ends the request after 1 s. In the second the stall limit of 30 s is out
    // of reach, so the 1 s time-out does it.
    const Case cases[] = {{"stall limit", 1, 0}, {"overall time-out", 30, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = 0;
        auto r = WebRequest::Get(server.Url("/stall"));
        r->SetStallTimeout(c.stallLimit);
        r->SetTimeout(c.timeout);
        // The 8 real seconds lie well above the 1 s limits and well below the server's 20 s, so a
        // late answer can't pass for a limit that worked.
        SendAndRun(r, 8);
        EXPECT_FALSE(r->error().empty());
        // No status line ever arrived, so the code stays 0.
        EXPECT_EQ(r->responseCode(), 0);
    }
}

TEST_F(WebRequestTest, ClosedConnectionIsAnErrorAndGarbageIsDeliveredAsIs) {
    server.Reply("/closed", Fault(HttpFault::CloseConnection));
    auto closed = WebRequest::Get(server.Url("/closed"));
    SendAndRun(closed);
    EXPECT_FALSE(closed->error().empty());

    ScriptedReply garbage = Text(200, std::string(2048, 'g'));
    garbage.fault = HttpFault::GarbageBody;
    server.Reply("/garbage", garbage);
    callbacks = 0;
    auto r = WebRequest::Get(server.Url("/garbage"));
    SendAndRun(r);
    EXPECT_EQ(r->error(), "");
    // The size is right and only the content differs. The request does not judge a body, so
    // finding the damage is up to the caller.
    EXPECT_EQ(r->downloadHandler().data().size(), 2048u);
    EXPECT_NE(r->downloadHandler().text(), std::string(2048, 'g'));
}

TEST_F(WebRequestTest, ARefusedConnectionIsAnError) {
    // The port is read while the server still runs. After Stop nothing listens there, so the
    // connection is refused.
    int port = server.port();
    server.Stop();
    auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/gone");
    SendAndRun(r);
    EXPECT_FALSE(r->error().empty());
    EXPECT_EQ(r->responseCode(), 0);
}

TEST_F(WebRequestTest, OnlyHttpHttpsAndFileAddressesAreTaken) {
    // Among these are an empty address and one without a scheme. Even an address that is turned
    // down at once reports its error through the callback in a later frame, as SendAndRun checks.
    const char* urls[] = {"ftp://127.0.0.1/x", "javascript:alert(1)", "gopher://127.0.0.1/", "", "127.0.0.1/x",
                          "data:text/plain,hi"};
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        callbacks = 0;
        auto r = WebRequest::Get(url);
        SendAndRun(r);
        EXPECT_FALSE(r->error().empty());
    }
    // A redirect may not lead out of http(s) either.
    ScriptedReply redirect = Text(302, "");
    // The first address is plain http, so only a check on the redirect's target can stop this one.
    // The empty body shows that nothing of the file was delivered.
    redirect.headers = {{"Location", "file:///etc/hostname"}};
    server.Reply("/redirect", redirect);
    callbacks = 0;
    auto r = WebRequest::Get(server.Url("/redirect"));
    SendAndRun(r);
    EXPECT_FALSE(r->error().empty());
    EXPECT_TRUE(r->downloadHandler().data().empty());
}

TEST_F(WebRequestTest, AHeaderWithALineBreakFailsWithoutSending) {
    server.Reply("/h", Text(200, "ok"));
    auto r = WebRequest::Get(server.Url("/h"));
    // Sent as it is, the line break would end this header and start a second one. The whole
    // request fails instead, and the server's count of 0 shows that nothing went out.
    r->SetRequestHeader("X-Name", "a\r\nX-Injected: 1");
    SendAndRun(r);
    EXPECT_FALSE(r->error().empty());
    EXPECT_EQ(server.RequestCount(), 0u);
}

// ---- file addresses ------------------------------------------------------------------------------------------

TEST_F(WebRequestTest, FileAddressesReadAsyncAndBlocking) {
    // The folder name has a space on purpose, so that both the raw and the percent-encoded form of
    // the address get tried.
    fs::path dir = harness.dataDir() / "streaming assets";
    fs::create_directories(dir);
    std::string abs = (dir / "language.txt").string();
    ASSERT_TRUE(engine::Files::WriteAllBytes(abs, "zh\n"));
    std::string encoded = abs;
    // 16 is the length of "streaming assets". Only that part is encoded and the rest of the path
    // stays as it is.
    encoded.replace(encoded.find("streaming assets"), 16, "streaming%20assets");
    struct Case {
        std::string url;
        bool ok;
    };
    // The absolute path starts with a slash, so the first form has three slashes and the second
    // four, and both must work. The scheme may be in capitals and the host may be localhost.
    // Another host, a missing file and a folder are errors.
    const Case cases[] = {
        {"file://" + abs, true},            {"file:///" + abs, true},  // joined "file:///" + absolute path
        {"file://localhost" + abs, true},   {"file://" + encoded, true},
        {"FILE://" + abs, true},            {"file://" + abs + ".missing", false},
        {"file://otherhost" + abs, false},  {"file://" + dir.string(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto blocking = WebRequest::Get(c.url);
        // The result is there as soon as this returns, with no frame run in between. The same
        // address is then sent the usual way and must come out the same.
        blocking->SendAndWait();
        EXPECT_TRUE(blocking->isDone());
        EXPECT_EQ(blocking->error().empty(), c.ok) << blocking->error();
        if (c.ok) {
            EXPECT_EQ(blocking->downloadHandler().text(), "zh\n");
        }

        callbacks = 0;
        auto async = WebRequest::Get(c.url);
        SendAndRun(async);
        EXPECT_EQ(async->error().empty(), c.ok) << async->error();
        if (c.ok) {
            EXPECT_EQ(async->downloadHandler().text(), "zh\n");
        }
    }
}

TEST_F(WebRequestTest, ABlockingWaitRefusesRemoteAddresses) {
    server.Reply("/x", Text(200, "ok"));
    auto r = WebRequest::Get(server.Url("/x"));
    // Waiting for a remote server would freeze the main thread for as long as it takes to answer,
    // so the request ends with an error at once.
    r->SendAndWait();
    EXPECT_TRUE(r->isDone());
    EXPECT_FALSE(r->error().empty());
    // Gives a request that was sent after all time to reach the server before the count is read.
    testsupport::RunForReal(harness, 0.2);
    EXPECT_EQ(server.RequestCount(), 0u);
}

// ---- downloads -------------------------------------------------------------------------------------------------

TEST_F(WebRequestTest, DownloadsLandWholeOrNotAtAll) {
    std::string big(300000, '\0');
    // The pattern runs through all 256 byte values, zero and line breaks among them, so a download
    // treated as text or cut at a zero would not match.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    server.Reply("/patch.bin", Text(200, big));
    server.Reply("/missing.bin", Text(404, "no"));
    server.Reply("/cut.bin", Fault(HttpFault::CloseConnection));
    fs::path dir = harness.dataDir() / "download";
    fs::create_directories(dir);
    struct Case {
        const char* path;
        bool ok;
    };
    // The 404 reply does have a body, but it must not be saved under the target's name. The cut
    // connection must not leave a partial file there.
    const Case cases[] = {{"/patch.bin", true}, {"/missing.bin", false}, {"/cut.bin", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The + 1 skips the leading slash. Joining a path that starts with one would throw away
        // dir.
        std::string target = (dir / (std::string(c.path + 1))).string();
        callbacks = 0;
        auto r = WebRequest::Download(server.Url(c.path), target);
        SendAndRun(r);
        EXPECT_EQ(r->error().empty(), c.ok) << r->error();
        EXPECT_EQ(engine::Files::Exists(target), c.ok);
        if (c.ok) {
            EXPECT_EQ(engine::Files::ReadAllText(target), big);
            EXPECT_EQ(r->downloadedBytes(), big.size());
            EXPECT_TRUE(r->downloadHandler().data().empty()) << "a download goes to its file only";
        }
    }
    // Listing the whole folder also shows leftovers under other names from the two failed
    // downloads. It comes before the copy below adds a second file.
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"patch.bin"}) << "no temporary file is left";

    // From a file address too.
    callbacks = 0;
    auto copy = WebRequest::Download("file://" + (dir / "patch.bin").string(), (dir / "copy.bin").string());
    SendAndRun(copy);
    EXPECT_EQ(copy->error(), "");
    EXPECT_EQ(engine::Files::ReadAllText((dir / "copy.bin").string()), big);
}

// ---- aborts and lifetimes --------------------------------------------------------------------------------------

TEST_F(WebRequestTest, AbortEndsAtOnceAndNeverCallsBack) {
    server.Reply("/slow", Fault(HttpFault::Stall, 3));
    auto r = WebRequest::Get(server.Url("/slow"));
    bool called = false;
    r->Send([&](WebRequest&) { called = true; });
    // Waits until the server has seen the request, so that Abort meets one already under way and
    // not one still waiting to start.
    ASSERT_TRUE(testsupport::RunUntilReal(harness, [&] { return server.RequestCount() == 1; }));
    r->Abort();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), WebRequest::kAbortedError);
    // Frames go on for a second so that an end already queued would get its chance to call back or
    // to replace the aborted error.
    testsupport::RunForReal(harness, 1.0);
    EXPECT_FALSE(called);
    EXPECT_EQ(r->error(), WebRequest::kAbortedError);
}

TEST_F(WebRequestTest, ARequestNobodyHoldsStillCallsBack) {
    server.Reply("/fire", Text(200, "and forget"));
    std::string got;
    // The only handle is a temporary that is gone after this statement, so the request has to stay
    // alive by itself until its callback has run.
    WebRequest::Get(server.Url("/fire"))->Send([&](WebRequest& r) { got = r.downloadHandler().text(); });
    ASSERT_TRUE(testsupport::RunUntilReal(harness, [&] { return !got.empty(); }));
    EXPECT_EQ(got, "and forget");
}

TEST(WebRequestWorldTest, AnEndAfterItsWorldHasGoneIsDropped) {
    testsupport::LoopbackHttpServer server;
    ASSERT_TRUE(server.Start());
    // Later than a headless frame holds for, so the first world goes while the request is out.
    server.Reply("/late", Fault(HttpFault::Stall, engine::MainThreadGate::kHoldSeconds + 0.5));
    // Declared outside both worlds, because the callback holds a reference to it and must find it
    // valid even if it wrongly runs late.
    bool called = false;
    {
        engine::testing::Harness first;
        auto r = WebRequest::Get(server.Url("/late"));
        r->Send([&](WebRequest&) { called = true; });
        // The request has to be out before the first world ends, or the test would only show that
        // an unsent one is dropped.
        ASSERT_TRUE(testsupport::RunUntilReal(first, [&] { return server.RequestCount() == 1; }));
    }
    engine::testing::Harness second;
    // Frames of the second world would deliver the old request's end if it were not tied to the
    // world that sent it.
    testsupport::RunForReal(second, 2);
    EXPECT_FALSE(called) << "the first world's request must not end in the second world";
}

struct Waiter : engine::Behaviour {
    std::string got;
};

// Both parameters are taken by value, so they live in the coroutine's frame across the wait. A
// reference to the caller's temporary address string would dangle after the first suspension.
engine::Coroutine Fetch(engine::Ref<Waiter> self, std::string url) {
    auto r = WebRequest::Get(url);
    r->Send();
    co_await r->Wait();
    // The component may be destroyed while the request is out, so the reference is tested again
    // after the wait.
    if (self) self->got = r->downloadHandler().text();
}

TEST_F(WebRequestTest, ATaskCanAwaitARequest) {
    server.Reply("/task", Text(200, "awaited"));
    auto* w = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    engine::Ref<Waiter> ref(w);
    w->StartCoroutine(Fetch(ref, server.Url("/task")));
    // ref is tested before it is used in each round, so a destroyed waiter shows up as a timed-out
    // wait and not as a crash.
    ASSERT_TRUE(testsupport::RunUntilReal(harness, [&] { return ref && !ref->got.empty(); }));
    EXPECT_EQ(ref->got, "awaited");
}

}  // namespace
