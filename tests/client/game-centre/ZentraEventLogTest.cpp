// The game centre's event log on the virtual clock: event files and their rollover, uploads in batches
// of 50, pending events during an upload, the reply kinds, the session rules, the 14-day sweep, the
// heartbeat and the upgrade from the preferences of the earlier storage format.

#include <set>

#include "engine/platform/PlayerPrefs.h"
#include "framework/http/HttpManager.h"
#include "tests/client/game-centre/GameCentreFixture.h"

using GameClient::ZentraCenter;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using testsupport::GameCentreFault;

namespace clienttest {
namespace {

// ZentraCenter keeps its state in static members, so the base fixture resets it before and after a
// test. The base address already points at the loopback server, but the client starts only when
// the test calls Init or StartOffline. What a start should find on disk has to be written before
// that call.
class ZentraEventLogTest : public GameCentreTest {
protected:
    /// The names of the event files, ascending.
    static std::vector<int64_t> Files() { return ZentraCenter::GetLogFileIdList(); }
    // The path is relative to the data folder, as File, Write and Events expect it.
    // ZentraCenter::curLogFile is a full path, so tests either wrap this one in File or cut the
    // other down.
    static std::string EventFile(int64_t n) { return "zentra/event/" + std::to_string(n); }
    // The number tells the events apart, so a test can check their order and spot a lost or
    // repeated one.
    static JObject Event(int n) { return JObject{{"type", "test"}, {"n", n}}; }
    /// The "n" of each uploaded test event, in order.
    std::vector<int> UploadedNumbers() const {
        // The server keeps what it received across Restart, so the list covers all cases of a test
        // so far and a caller takes its own from the end. Events of other types, such as "open",
        // are skipped, and a test event without a number shows up as -1.
        std::vector<int> out;
        for (const std::string& text : server.UploadedEvents()) {
            JObject e = JObject::OptParse(text);
            if (e["type"].OptString() == "test") out.push_back(e["n"].OptInt(-1));
        }
        return out;
    }
    /// A new process on an empty data folder.
    void Restart() {
        // The server, its request list and the virtual clock carry on, which is why looping tests
        // count requests from a "before" value. Preferences are not cleared here either.
        ZentraCenter::Reset();
        ZentraCenter::BASE_URL = server.Url();
        engine::Files::DeleteDirectory(File("zentra"), true);
    }
    /// Heartbeats posted so far: once none is in flight, the server has recorded each (on a stopped clock).
    size_t AlivePosted() {
        // Waiting with a frame step of 0 adds nothing to the heartbeat timer, so a test may call
        // this between two RunFor calls without shifting the next heartbeat.
        WaitReal([] {
            for (const auto& r : Tessel::Http::HttpManager::ins()->requests())
                if (r.www->url().ends_with("/api/report/alive")) return false;
            return true;
        });
        return server.Requests("report/alive").size();
    }
    /// Starts the client without a game centre (nothing is uploaded).
    void StartOffline() {
        // The address has to go before Init, and it stays empty until a test sets it again. The
        // start still opens a session and writes its events to the files.
        ZentraCenter::BASE_URL.clear();
        ZentraCenter::Init(config);
    }
};

TEST_F(ZentraEventLogTest, TheFiftiethEventStaysAndTheFiftyFirstStartsTheFirstFreeNumber) {
    StartOffline();  // the "open" event is the first of the file
    // An event file is named after the Unix second in which it is begun. No frame runs in this
    // test, so the clock stays at t0 and the expected names are exact.
    const int64_t t0 = Now();
    ASSERT_EQ(Files(), std::vector<int64_t>{t0});
    Write(EventFile(t0 + 1), "[]");  // taken: the next file skips it
    // 49 events join the "open" event, which makes 50: the file is full but not yet left. The two
    // files counted below are this one and the planted t0 + 1.
    for (int i = 1; i < ZentraCenter::LOG_BATCH_LIMIT; ++i) ZentraCenter::AddLog(Event(i));
    EXPECT_EQ(Events(EventFile(t0)).Count(), 50);
    EXPECT_EQ(Files().size(), 2u);
    // The 51st event needs a new file. The clock still says t0, which is taken, and so is t0 + 1,
    // so the number moves up to t0 + 2.
    ZentraCenter::AddLog(Event(50));
    EXPECT_EQ(Events(EventFile(t0)).Count(), 50) << "a full file is left as it is";
    ASSERT_EQ(Events(EventFile(t0 + 2)).Count(), 1);
    EXPECT_EQ(Events(EventFile(t0 + 2))[0]["n"].AsInt(), 50);
    EXPECT_EQ(ZentraCenter::curLogFile, File(EventFile(t0 + 2)));
}

TEST_F(ZentraEventLogTest, AFileIsUploadedFiftyEventsAtATime) {
    ASSERT_TRUE(started);
    const struct {
        int events;
        std::vector<size_t> batches;
    } cases[] = {{120, {50, 50, 20}}, {51, {50, 1}}, {50, {50}}, {3, {3}}};
    // 120 events leave 70, then 20, then none. 51 checks a rest of a single event, and 50 that an
    // exactly full batch deletes the file and does not leave an empty one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events);
        Restart();
        // Uploads of earlier cases are still in the server's list, so batch b of this case is at
        // index before + b.
        const size_t before = server.Requests("report/upload").size();
        const int64_t old = Now() - 100;
        Write(EventFile(old), EventList(c.events));
        // A session that goes on: the start adds no event to the file.
        Write("zentra/session",
              JObject({{"se", "0123456789abcdef0123456789abcdef"}, {"start", old}, {"last", Now() - 10}})
                  .ToString());
        ZentraCenter::Init(config);
        std::vector<int> expected;
        for (size_t b = 0; b < c.batches.size(); ++b) {
            // For uploads this also waits until isSendingLog is false. The file checks below
            // depend on it, because the file is rewritten or deleted only when the reply is
            // handled.
            ASSERT_TRUE(WaitRequests("report/upload", before + b + 1));
            auto uploads = server.Requests("report/upload");
            JObject p = JObject::Parse(uploads[before + b].p);
            EXPECT_EQ(static_cast<size_t>(p["logs"].AsArray().Count()), c.batches[b]);
            EXPECT_FALSE(p["appId"].IsValid()) << "no open event in this batch: no app data";
            int remaining = c.events;
            // Takes off the batches up to and including b: for 120 events and b = 1 that is 120 -
            // 50 - 50 = 20 still in the file.
            for (size_t k = 0; k <= b; ++k) remaining -= static_cast<int>(c.batches[k]);
            if (remaining > 0)
                EXPECT_EQ(Events(EventFile(old)).Count(), remaining) << "the rest is written back";
            else
                EXPECT_FALSE(engine::Files::Exists(File(EventFile(old)))) << "a sent file is deleted";
            h.RunFor(ZentraCenter::LOG_SEND_INTERVAL + 2.5);  // the next upload waits more than 5 s
        }
        for (int i = 0; i < c.events; ++i) expected.push_back(i);
        std::vector<int> got = UploadedNumbers();
        // Keeps only this case's numbers. In the second case the server holds 120 + 51 = 171, and
        // the first 120 belong to the case before.
        got.erase(got.begin(), got.end() - c.events);
        EXPECT_EQ(got, expected) << "every event once, in order";
    }
}

TEST_F(ZentraEventLogTest, AnOpenEventCarriesTheAppDataAndNeedsAnAppId) {
    ASSERT_TRUE(started);
    config->appId = "";
    ZentraCenter::Init(config);
    // One frame is enough for one attempt. It stops at the missing id before any request, so the
    // message appears once and the event remains for a later attempt.
    h.Step();
    EXPECT_EQ(h.log().Count("[ZentraCenter] Report failed: AppID is null"), 1);
    EXPECT_FALSE(ZentraCenter::isSendingLog);
    EXPECT_EQ(server.Requests("report/upload").size(), 0u);
    EXPECT_EQ(ZentraCenter::UnsentEventCount(), 1) << "the file stays";

    // The client shares this config object, so the new id takes effect without another Init. The
    // next attempt comes only after the send interval.
    config->appId = "app-1";
    h.RunFor(ZentraCenter::LOG_SEND_INTERVAL + 2.5);
    ASSERT_TRUE(WaitRequests("report/upload", 1));
    JObject p = JObject::Parse(server.Requests("report/upload")[0].p);
    // The keys are compared as a list, so their order counts too. The fields from "appId" on are
    // there because this batch holds an "open" event.
    EXPECT_EQ(p.Keys(),
              (std::vector<std::string>{"logs", "time", "appId", "pkgType", "pkgVersion", "udid", "info"}));
    EXPECT_EQ(p["appId"].AsString(), "app-1");
    EXPECT_EQ(p["pkgVersion"].AsString(), "3.0");
    EXPECT_EQ(p["info"]["os"].AsString(), "test");
    EXPECT_EQ(p["logs"][0]["type"].AsString(), "open");
    EXPECT_EQ(ZentraCenter::UnsentEventCount(), 0);
}

TEST_F(ZentraEventLogTest, EventsOfAHeldUploadWaitInPendingAndJoinTheCurrentFileAfterTheReply) {
    ASSERT_TRUE(started);
    const struct {
        GameCentreFault answer;
        bool delivered;
    } cases[] = {
        {GameCentreFault::Serve, true}, {GameCentreFault::Http500, false}, {GameCentreFault::Close, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Restart();
        // A held request gets no reply, so isSendingLog stays true for as long as the test needs
        // to add events in the middle of an upload.
        server.SetFault("report/upload", GameCentreFault::Hold);
        ZentraCenter::Init(config);  // the "open" event is the file being sent
        // Remembered now because the current file may be another one once the reply is in.
        const std::string sent = ZentraCenter::curLogFile;
        h.Step();
        ASSERT_TRUE(WaitReal([&] { return server.HeldCount() == 1; }));
        ASSERT_TRUE(ZentraCenter::isSendingLog);
        for (int i = 0; i < 3; ++i) ZentraCenter::AddLog(Event(i));
        EXPECT_EQ(Events("zentra/event/pending").Count(), 3);
        // Events takes a path relative to the data folder, so the part before "zentra/" is cut off
        // the full path.
        EXPECT_EQ(Events(sent.substr(sent.find("zentra/"))).Count(), 1)
            << "the file being sent is not touched";
        // The one "open" event in the file being sent plus the three pending ones: events under
        // way count as unsent until the reply.
        EXPECT_EQ(ZentraCenter::UnsentEventCount(), 4);

        // The kind of answer is set before the release, so the held request ends with it.
        server.SetFault("report/upload", c.answer);
        server.Release();
        ASSERT_TRUE(WaitReal([] { return !ZentraCenter::isSendingLog; }));
        EXPECT_FALSE(engine::Files::Exists(File("zentra/event/pending")));
        EXPECT_EQ(ZentraCenter::pendingList.Count(), 0);
        const JArray now = ZentraCenter::logList;
        // A delivered upload removes the "open" event, leaving the three pending ones. A failed
        // one keeps it, and the three follow it: 1 + 3 = 4.
        ASSERT_EQ(now.Count(), c.delivered ? 3 : 4) << "after the open event when it was not delivered";
        EXPECT_EQ(now[now.Count() - 1]["n"].AsInt(), 2);
        // The list in memory and the file on disk must agree after the merge, because the next
        // AddLog continues from that list.
        EXPECT_EQ(
            Events(ZentraCenter::curLogFile.substr(ZentraCenter::curLogFile.find("zentra/"))).ToString(),
            now.ToString());
        EXPECT_EQ(ZentraCenter::UnsentEventCount(), now.Count());
        server.SetFault("report/upload", GameCentreFault::Serve);
    }
}

TEST_F(ZentraEventLogTest, OnlyAServerErrorDropsTheBatch) {
    ASSERT_TRUE(started);
    const struct {
        GameCentreFault fault;
        bool dropped;
        const char* logged;
    } cases[] = {
        {GameCentreFault::Error, true, "[ZentraCenter] Report error: full"},
        {GameCentreFault::NotJson, false, "[ZentraCenter] Report failed: Response format error!"},
        {GameCentreFault::Array, false, "[ZentraCenter] Report failed: Response format error!"},
        {GameCentreFault::Http500, false, "[ZentraCenter] Report failed: "},
        {GameCentreFault::Close, false, "[ZentraCenter] Report failed: "},
    };
    // With no address the frames send nothing by themselves, so each row's upload is the one it
    // starts with SendLogs.
    StartOffline();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // The number is lower than that of the current file with the "open" event, so the upload
        // takes this file first.
        const int64_t number = Now() - 10;
        Write(EventFile(number), EventList(4));
        server.SetFault("report/upload", c.fault, "full");
        ZentraCenter::BASE_URL = server.Url();
        const size_t before = server.Requests("report/upload").size();
        // Compared as a difference, because two rows expect the same message and the log is not
        // cleared between them.
        const int logged = h.log().Count(c.logged);
        ASSERT_TRUE(ZentraCenter::SendLogs());
        ASSERT_TRUE(WaitRequests("report/upload", before + 1));
        EXPECT_EQ(h.log().Count(c.logged), logged + 1);
        // An error reply means the game centre has answered and refused the batch, so it is given
        // up. After a garbled or failed reply the events may not have arrived, so the file stays
        // for another try.
        EXPECT_EQ(engine::Files::Exists(File(EventFile(number))), !c.dropped);
        // A kept file and a live address would both reach into the next row, so the two are
        // cleared here.
        engine::Files::Delete(File(EventFile(number)));
        ZentraCenter::BASE_URL.clear();
    }
}

TEST_F(ZentraEventLogTest, AnUnreadableEventFileIsSentEmptyAndDeleted) {
    ASSERT_TRUE(started);
    StartOffline();
    const int64_t number = Now() - 10;
    // The text breaks off inside a string, so it does not parse and counts as an empty list. The
    // empty upload lets the normal reply handling delete the file, which would otherwise stay
    // ahead of newer ones.
    Write(EventFile(number), "[{\"type\":\"te");
    ZentraCenter::BASE_URL = server.Url();
    ASSERT_TRUE(ZentraCenter::SendLogs());
    ASSERT_TRUE(WaitRequests("report/upload", 1));
    EXPECT_EQ(JObject::Parse(server.Requests("report/upload")[0].p)["logs"].ToString(), "[]");
    EXPECT_FALSE(engine::Files::Exists(File(EventFile(number))));
}

TEST_F(ZentraEventLogTest, TheSessionRulesAtStart) {
    const struct {
        int64_t startAgo, lastAgo;
        bool hasId;
        bool continues;
        bool closes;
    } cases[] = {
        {100, 20, true, true, false},  // a restart within 30 s continues
        {100, 30, true, true, false},
        {100, 31, true, false, true},  // more than 30 s: closed with its last refresh, then a new one
        {100, 40, true, false, true},
        {100, -10, true, false, false},  // the clock went back: a new session, nothing closed
        {10, 20, true, false, false},    // last before start
        {100, 20, false, false, false},  // no id
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastAgo) + (c.hasId ? "" : " no id"));
        Restart();
        const int64_t now = Now();
        // Both values count back from now, so a negative one lies ahead: lastAgo -10 stores last =
        // now + 10. To go on, a session needs an id and start <= last <= now, with last at most 30
        // s ago.
        JObject session{{"start", now - c.startAgo}, {"last", now - c.lastAgo}};
        if (c.hasId) session.Add("se", "0123456789abcdef0123456789abcdef");
        Write("zentra/session", session.ToString());
        StartOffline();
        ASSERT_TRUE(ZentraCenter::sessionID.has_value());
        EXPECT_EQ(*ZentraCenter::sessionID == "0123456789abcdef0123456789abcdef", c.continues);
        EXPECT_EQ(ZentraCenter::sessionID->size(), 32u);
        const JArray events = ZentraCenter::logList;
        if (c.continues) {
            EXPECT_EQ(events.Count(), 0) << "nothing written";
            // Init itself does not refresh a continued session; that is left to the first frame.
            EXPECT_EQ(JObject::Parse(ReadText("zentra/session"))["last"].AsLong(), now - c.lastAgo);
            continue;
        }
        ASSERT_EQ(events.Count(), c.closes ? 2 : 1);
        if (c.closes) {
            // The close event carries the time of the last refresh, not of this start: with
            // lastAgo 40 it is now - 40. The time the game was not running is thus not counted as
            // play.
            EXPECT_EQ(events[0].ToString(), JObject({{"type", "close"},
                                                     {"sid", "0123456789abcdef0123456789abcdef"},
                                                     {"time", now - c.lastAgo}})
                                                .ToString());
        }
        const JToken open = events[events.Count() - 1];
        EXPECT_EQ(open["type"].AsString(), "open");
        EXPECT_EQ(open["sid"].AsString(), *ZentraCenter::sessionID);
        EXPECT_EQ(open["time"].AsLong(), now);
        EXPECT_EQ(JObject::Parse(ReadText("zentra/session")).ToString(),
                  JObject({{"se", *ZentraCenter::sessionID}, {"start", now}, {"last", now}}).ToString());
    }
}

TEST_F(ZentraEventLogTest, TheSessionIsRefreshedEveryFiveSecondsAndAPauseOfMoreThanThirtyClosesIt) {
    StartOffline();
    const std::string first = *ZentraCenter::sessionID;
    const int64_t t0 = Now();
    h.Step();  // the first frame refreshes at once
    EXPECT_EQ(JObject::Parse(ReadText("zentra/session"))["last"].AsLong(), t0);
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Refreshes fall at about t0 + 5 and t0 + 10, and the next is due only at t0 + 15, so after 12
    // s the file says t0 + 10.
    h.RunFor(12);  // the refresh runs without network too
    EXPECT_EQ(JObject::Parse(ReadText("zentra/session"))["last"].AsLong(), t0 + 10);

    h.world().SendApplicationPause(true);
    // No frame runs between the pause and this check, so the time must be stored within the pause
    // call itself.
    EXPECT_EQ(engine::PlayerPrefs::GetString(ZentraCenter::PREF_SE_ALIVE), std::to_string(Now()));
    // Counted from the pause this is 25 s, and from the refresh at t0 + 10 about 27 s: under the
    // limit either way. The 40 s below are over it either way.
    h.SkipTime(25);
    h.world().SendApplicationPause(false);
    EXPECT_EQ(*ZentraCenter::sessionID, first) << "back within 30 s of the last refresh";
    h.world().SendApplicationPause(true);
    h.SkipTime(40);
    h.world().SendApplicationPause(false);
    EXPECT_NE(*ZentraCenter::sessionID, first);
    const JArray events = ZentraCenter::logList;
    ASSERT_GE(events.Count(), 2);
    EXPECT_EQ(events[events.Count() - 2]["type"].AsString(), "close");
    EXPECT_EQ(events[events.Count() - 2]["sid"].AsString(), first);
    EXPECT_EQ(events[events.Count() - 1]["type"].AsString(), "open");
}

TEST_F(ZentraEventLogTest, FullFilesFourteenDaysOldAreSweptAtTheNextFileChange) {
    StartOffline();
    const int64_t now = Now();
    // The age comes from the file's name and not from its date on disk, since all three are
    // written just now. They sit exactly at the limit, one second inside it and a day beyond it.
    Write(EventFile(now - ZentraCenter::kLogKeepSeconds), EventList(2));
    Write(EventFile(now - ZentraCenter::kLogKeepSeconds + 1), EventList(2));
    Write(EventFile(now - 15 * 86400), EventList(2));
    const std::string full = ZentraCenter::curLogFile;
    for (int i = 1; i < ZentraCenter::LOG_BATCH_LIMIT; ++i) ZentraCenter::AddLog(Event(i));
    EXPECT_EQ(Files().size(), 4u) << "nothing swept before the file change";
    // The 51st event forces a new file, and that change runs the sweep. Left are the planted file
    // one second inside the limit, the full file and the new one: three.
    ZentraCenter::AddLog(Event(99));
    const std::vector<int64_t> left = Files();
    const std::set<int64_t> kept(left.begin(), left.end());
    EXPECT_FALSE(kept.count(now - ZentraCenter::kLogKeepSeconds)) << "1209600 s old: deleted";
    EXPECT_FALSE(kept.count(now - 15 * 86400));
    EXPECT_TRUE(kept.count(now - ZentraCenter::kLogKeepSeconds + 1)) << "1209599 s old: kept";
    EXPECT_TRUE(engine::Files::Exists(full)) << "the full file waits for its upload";
    EXPECT_EQ(left.size(), 3u);
    EXPECT_EQ(server.RequestCount(), 0u) << "deleted unsent";
}

TEST_F(ZentraEventLogTest, HeartbeatEveryIntervalOfReachableTime) {
    ASSERT_TRUE(started);
    ZentraCenter::Init(config);
    ASSERT_TRUE(WaitRequests("report/upload", 1));
    h.RunFor(200);
    EXPECT_EQ(AlivePosted(), 0u) << "hbInterval 0: no heartbeat";

    server.SetUploadReply(R"({"hbTime":60})");
    // An event is needed because the interval arrives only in an upload's reply, and there is no
    // upload without events.
    ZentraCenter::AddLog(Event(1));
    h.RunFor(1.5);
    ASSERT_TRUE(WaitRequests("report/upload", 2));
    EXPECT_EQ(ZentraCenter::hbInterval, 60);
    EXPECT_EQ(ReadText("zentra/param"), R"({"hbInterval":60})");
    // The reply came in the frame of the upload (a headless run holds its clocks for a loopback reply), so
    // the first heartbeat is due 60 s after it.
    h.RunFor(57.5);
    // 1.5 + 57.5 = 59 s have passed since the event was added, so 60 s after the reply cannot be
    // over yet. The next 1.5 s bring it to 60.5.
    EXPECT_EQ(AlivePosted(), 0u);
    h.RunFor(1.5);
    EXPECT_EQ(AlivePosted(), 1u);
    ASSERT_TRUE(WaitRequests("report/alive", 1));
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    h.RunFor(120);
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // 58 reachable seconds fall short of 60, and the 2.5 below make 60.5. Had the 120 s without
    // network counted, a heartbeat would have gone out as soon as the network was back.
    h.RunFor(58);
    EXPECT_EQ(AlivePosted(), 1u) << "the timer stood still while unreachable";
    h.RunFor(2.5);
    EXPECT_EQ(AlivePosted(), 2u);
    ASSERT_TRUE(WaitRequests("report/alive", 2));
    EXPECT_EQ(server.Requests("report/alive")[1].p,
              JObject({{"sessionId", *ZentraCenter::sessionID}}).ToString());
}

TEST_F(ZentraEventLogTest, AnUploadReplyWithTheSameIntervalRewritesNothingButTellsTheSubscribers) {
    ASSERT_TRUE(started);
    int told = 0;
    JObject last;
    // Subscribed before Init, since Init already makes the first call.
    ZentraCenter::SubscribeConfigInited([&](const JObject& c) {
        ++told;
        last = c;
    });
    ZentraCenter::Init(config);
    EXPECT_EQ(told, 1) << "Init tells them";
    ASSERT_TRUE(WaitRequests("report/upload", 1));
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(engine::Files::Exists(File("zentra/param"))) << "hbTime 0 as before";
    EXPECT_FALSE(engine::Files::Exists(File("zentra/config")));

    // The interval is unchanged and the config is new, so only the config file may appear.
    server.SetUploadReply(R"({"hbTime":0,"config":{"ads":1}})");
    ZentraCenter::AddLog(Event(1));
    h.RunFor(7.5);
    ASSERT_TRUE(WaitRequests("report/upload", 2));
    EXPECT_EQ(told, 3);
    EXPECT_EQ(last.ToString(), R"({"ads":1})");
    EXPECT_EQ(ReadText("zentra/config"), R"({"ads":1})");
    EXPECT_FALSE(engine::Files::Exists(File("zentra/param")));
}

TEST_F(ZentraEventLogTest, StoredParamAndConfigAreReadAtTheFirstInit) {
    const struct {
        const char* param;
        const char* config;
        int hb;
        bool valid;
        const char* serverConfig;
    } cases[] = {
        {R"({"hbInterval":30,"isValid":true})", R"({"a":2})", 30, true, R"({"a":2})"},
        {"{not json", "[1]", 0, false, "{}"},
        {nullptr, nullptr, 0, false, "{}"},
    };
    // Broken JSON gives the defaults, and so does "[1]", which is valid JSON but not an object. A
    // nullptr leaves the file out, which must read the same.
    for (const auto& c : cases) {
        Restart();
        if (c.param) Write("zentra/param", c.param);
        if (c.config) Write("zentra/config", c.config);
        StartOffline();
        EXPECT_EQ(ZentraCenter::hbInterval, c.hb);
        EXPECT_EQ(ZentraCenter::isValid, c.valid);
        EXPECT_EQ(ZentraCenter::Config().ToString(), c.serverConfig);
    }
}

TEST_F(ZentraEventLogTest, AccountAndValidEventsComeOnce) {
    StartOffline();
    const int open = ZentraCenter::logList.Count();
    // An empty id counts as no id, and none is set yet, so nothing changes and no login event is
    // written.
    ZentraCenter::SetAccount("", "none");
    EXPECT_EQ(ZentraCenter::logList.Count(), open) << "two absent ids are equal";
    ZentraCenter::SetAccount("u1", "Ann");
    ZentraCenter::SetAccount("u1", "Ann");
    ASSERT_EQ(ZentraCenter::logList.Count(), open + 1);
    const JToken login = ZentraCenter::logList[open];
    EXPECT_EQ(login.ToString(), JObject({{"type", "login"},
                                         {"time", Now()},
                                         {"sid", *ZentraCenter::sessionID},
                                         {"uid", "u1"},
                                         {"name", "Ann"}})
                                    .ToString());
    // Only the first call changes the flag and adds an event. The flag is also stored in the param
    // file, where a later start reads it.
    ZentraCenter::SetValid();
    ZentraCenter::SetValid();
    ASSERT_EQ(ZentraCenter::logList.Count(), open + 2);
    EXPECT_EQ(ZentraCenter::logList[open + 1]["type"].AsString(), "valid");
    EXPECT_EQ(ZentraCenter::logList[open + 1]["uid"].AsString(), "u1");
    EXPECT_EQ(ReadText("zentra/param"), R"({"hbInterval":0,"isValid":true})");
}

TEST_F(ZentraEventLogTest, TheEarlierPreferencesAreUpgradedOnce) {
    using engine::PlayerPrefs;
    // The first preference holds "id,start" and the second the last time alive. A session file is
    // made only when both parts are there and alive >= start: 100 with 100 passes, while 99 or an
    // unparsable "soon", read as 0, does not.
    const struct {
        const char* now;
        const char* alive;
        const char* session;  // the session file left, or nullptr
    } cases[] = {
        {"abc,100", "150", R"({"se":"abc","start":100,"last":150})"},
        {"abc,100", "100", R"({"se":"abc","start":100,"last":100})"},
        {"abc,100", "99", nullptr},  // alive before the start
        {"abc", "150", nullptr},     // no start
        {"abc,x", "150", nullptr},
        {"", "150", nullptr},
        {"abc,100", "soon", nullptr},  // alive does not parse: 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " / " + c.alive);
        Restart();
        PlayerPrefs::SetInt(ZentraCenter::PREF_HB_INTERVAL, 45);
        PlayerPrefs::SetString(ZentraCenter::PREF_CONFIG, R"({"shop":true})");
        PlayerPrefs::SetString(ZentraCenter::PREF_SE_ALIVE, c.alive);
        PlayerPrefs::SetString(ZentraCenter::PREF_SE_NOW, c.now);
        PlayerPrefs::SetString(ZentraCenter::PREF_SE_LOG, EventList(3));
        // Read without starting a session: the session check would replace an upgraded stale session.
        ZentraCenter::BASE_URL.clear();
        // AddLog without Init is enough to load the stored state, and that load runs the upgrade.
        ZentraCenter::AddLog(Event(7));
        // The old keys must be gone, or the next start would upgrade again and add the old events
        // a second time.
        for (const char* key :
             {ZentraCenter::PREF_HB_INTERVAL, ZentraCenter::PREF_CONFIG, ZentraCenter::PREF_SE_ALIVE,
              ZentraCenter::PREF_SE_NOW, ZentraCenter::PREF_SE_LOG})
            EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(ReadText("zentra/param"), R"({"hbInterval":45})");
        EXPECT_EQ(ZentraCenter::hbInterval, 45);
        EXPECT_EQ(ZentraCenter::Config().ToString(), R"({"shop":true})");
        // ReadText gives an empty text for a missing file, so a row with nullptr expects no
        // session file.
        EXPECT_EQ(ReadText("zentra/session"), c.session ? c.session : "");
        ASSERT_EQ(Files().size(), 1u);
        EXPECT_EQ(ZentraCenter::logList.Count(), 4) << "the old events, then the new one";
    }
}

TEST_F(ZentraEventLogTest, AFileThatCannotBeWrittenIsLoggedAndTheLogGoesOn) {
    StartOffline();
    // The event folder is gone and a file stands in its place: every event write fails.
    ASSERT_TRUE(engine::Files::DeleteDirectory(File("zentra/event"), true));
    // A plain file under the folder's name makes the writes fail whatever rights the test runs
    // with, which removing permissions would not do for root.
    ASSERT_TRUE(engine::Files::WriteFileAtomic(File("zentra/event"), "not a folder").ok);
    ZentraCenter::AddLog(Event(1));
    ZentraCenter::AddLog(Event(2));
    EXPECT_EQ(h.log().Count("[ZentraCenter] cannot write"), 2);
    EXPECT_EQ(ZentraCenter::logList.Count(), 3) << "kept for the next write";
    ZentraCenter::BASE_URL = server.Url();
    EXPECT_FALSE(ZentraCenter::SendLogs()) << "no event file to send";
    // If the flag stayed set after an attempt that found nothing, later events would go to the
    // pending list and wait for a reply that never comes.
    EXPECT_FALSE(ZentraCenter::isSendingLog);
    h.Step(10);
}

TEST_F(ZentraEventLogTest, PendingEventsLeftByAKilledUploadAreMergedAtStart) {
    const int64_t old = Now() - 20;
    Write(EventFile(old), EventList(10));
    // Numbers 10 to 54, following on from the 0 to 9 in the file, as if added while that file was
    // being sent.
    Write("zentra/event/pending", EventList(45, 10));
    StartOffline();
    EXPECT_FALSE(engine::Files::Exists(File("zentra/event/pending")));
    EXPECT_EQ(Events(EventFile(old)).Count(), 55) << "merged into the newest file, which may pass 50";
    EXPECT_NE(ZentraCenter::curLogFile, File(EventFile(old)))
        << "then full: the next event starts a new file";
    // 10 + 45 merged events and the "open" event of this start, which went to the new file.
    EXPECT_EQ(ZentraCenter::UnsentEventCount(), 56);
}

}  // namespace
}  // namespace clienttest
