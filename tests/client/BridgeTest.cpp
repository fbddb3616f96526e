// The host bridge on the desktop host: scripted answers (delays, silence, duplicates, content that is no
// JSON object), callback ids from one counter, answers and events without a host, the named events from the
// main thread or a worker, a worker answering thousands of callbacks while the main thread registers, the
// desktop host's answers by its settings (a test's or "desktop-host.json"), the device id rules.

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include "client/bridge/AndroidDelegate.h"
#include "client/services/QRCodeDialog.h"
#include "engine/core/Application.h"
#include "engine/platform/Device.h"
#include "framework/security/PlayerPrefsAES.h"
#include "tests/client/ClientFixture.h"

namespace clienttest {
namespace {

using namespace GameClient;
using Tessel::Data::Json::JObject;
using Reply = DesktopHost::Reply;

// The delay comes on top of the frame that a plain answer takes, so Delayed(3) reaches its handler
// on the fourth step.
Reply Delayed(int frames) {
    Reply r;
    r.delayFrames = frames;
    return r;
}
// Nothing ever answers such a call, so its callback stays owed and can outlive the client that
// asked.
Reply Silent() {
    Reply r;
    r.silent = true;
    return r;
}
// Both copies carry the same callback id. The first uses up the registration, so the second finds
// no handler.
Reply Twice() {
    Reply r;
    r.copies = 2;
    return r;
}
// The text goes out as it stands, unparsed. That lets a row send broken JSON, and lets the device
// id test send an id that is not JSON at all.
Reply Content(const char* text) {
    Reply r;
    r.content = text;
    return r;
}

// The cached device id, the last QR page and the quit request are static and outlive one test, so
// the fixture clears them itself.
class BridgeTest : public ClientTest {
protected:
    // A device id cached by an earlier test would otherwise be returned without the host being
    // asked.
    BridgeTest() { NativeModule::ResetDeviceID(); }
    ~BridgeTest() override {
        // The world goes first, so that its teardown is over before the statics below are cleared.
        h.world().Quit();
        NativeModule::ResetDeviceID();
        QRCodeDialog::Reset();
        engine::Application::ClearQuitRequest();
    }
    // This is the entry through which answers and events come back from the host. Calling it
    // directly lets a test send an id of its choice, at a moment of its choice and from its own
    // thread.
    static AndroidDelegate& proxy() { return AndroidDelegate::Instance(); }
    /// The answer of one call, with the frames it took.
    struct Seen {
        int count = 0;
        // A null object here can mean no answer or an answer that held no object. Only the count
        // tells the two apart.
        JObject last{nullptr};
        void operator()(const JObject& o) {
            ++count;
            last = o;
        }
    };
};

TEST_F(BridgeTest, ScriptedAnswersArriveAsTheirScriptSays) {
    struct Row {
        const char* what;
        Reply reply;
        // Counted from the call and starting at 1, so a reply delayed by d frames is listed as d +
        // 1.
        int frames;  // steps until the handler ran; 0: never
        // Content that is no object still runs the handler, which then gets a null object. For the
        // silent row this value is not read, as the loop moves on first.
        bool object;
    } rows[] = {
        {"at once: the handler a frame later", Reply(), 1, true},
        {"three frames late", Delayed(3), 4, true},
        {"silence", Silent(), 0, false},
        {"a duplicate is answered once", Twice(), 1, true},
        {"text that is not JSON", Content("not json"), 1, false},
        {"a JSON array", Content("[1, 2]"), 1, false},
        {"empty content", Content(""), 1, false},
    };
    Client* c = Boot();
    DesktopHost::Settings settings;
    // The replies without content of their own take their answer from the settings, so this switch
    // is what makes Status true in those rows.
    settings.sns = true;
    host->SetSettings(settings);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        host->Script("connectSNS", r.reply);
        // A silent call keeps its handler registered after this turn of the loop has ended. Shared
        // ownership keeps the counter alive for it, where a reference to a local would dangle.
        auto seen = std::make_shared<Seen>();
        c->Native().ConnectSNS("desk", [seen](const JObject& o) { (*seen)(o); });
        // Stops one step short of the due frame: for frames = 4 it takes 3 steps and the handler
        // must not have run. For the silent row ten quiet frames stand for never.
        const int wait = r.frames ? r.frames - 1 : 10;
        h.Step(wait);
        EXPECT_EQ(seen->count, 0) << "not before its frame";
        if (!r.frames) continue;
        // The first of these steps is the due frame. The other two leave time for a second copy to
        // arrive, which would raise the count to 2.
        h.Step(3);
        EXPECT_EQ(seen->count, 1);
        EXPECT_EQ(seen->last != nullptr, r.object);
        if (r.object) {
            EXPECT_TRUE(seen->last["Status"].OptBool(false));
        }
    }
}

TEST_F(BridgeTest, CallbackIdsComeFromOneCounterAndSurviveNoRestart) {
    Client* c = Boot();
    auto f = [](const JObject&) {};
    // cbID() is the last id given out, so the next callback gets one more. Reading it here keeps
    // the test independent of how many ids the boot used.
    const int n = c->Native().nativeDelegate()->cbID() + 1;
    // The order of these three calls fixes the numbers: the video takes n and n + 1, the second
    // call takes only n + 2 because its null callback uses up no id, and the login takes n + 3.
    c->Native().ShowVideoAds("p", f, f);
    c->Native().ShowInterAds("p", nullptr, f);
    c->Native().Login(JObject(nullptr), f);
    // Counts back from the newest record, 1 being the last call. Any further host call before the
    // checks would shift what it finds.
    auto args = [&](size_t back) {
        return DesktopHost::ToJson(host->record[host->record.size() - back]).ToString();
    };
    EXPECT_EQ(args(3), "[\"showVideoAds\",\"p\"," + std::to_string(n) + "," + std::to_string(n + 1) + "]");
    EXPECT_EQ(args(2), "[\"showInterAds\",\"p\",-1," + std::to_string(n + 2) + "]")
        << "an absent callback is -1";
    EXPECT_EQ(args(1), "[\"login\",\"{}\"," + std::to_string(n + 3) + "]")
        << "an absent object is sent as {}";

    // An answer owed to the old run reaches nothing of the new one, whose ids go on counting.
    host->Script("connectSNS", Silent());
    // The call was scripted as silent, so its callback is still owed when the client is destroyed
    // below.
    bool oldRan = false;
    c->Native().ConnectSNS("x", [&](const JObject&) { oldRan = true; });
    const int oldId = n + 4;
    // The object goes at once and not at the end of a frame, so the old client is gone before the
    // next one boots.
    engine::DestroyImmediate(c->gameObject());
    Client* fresh = Boot();
    ASSERT_TRUE(Client::IsInited());
    int newRan = 0;
    // Gives the new run a live callback, so that an answer delivered to the wrong handler would
    // show in newRan.
    const int newId = fresh->Native().nativeDelegate()->WrapCallback([&](const JObject&) { ++newRan; });
    // If the counter began again with each client, an old id could equal a new one, and a late
    // answer would run a handler it was not meant for.
    EXPECT_GT(newId, oldId);
    proxy().onCallback(oldId, "{}");
    proxy().onCallback(424242, "{}");  // never given out
    // Two frames are one more than an undelayed answer needs, so silence here means the answers
    // were dropped and not just late.
    h.Step(2);
    EXPECT_FALSE(oldRan);
    EXPECT_EQ(newRan, 0);
}

TEST_F(BridgeTest, AnswersAndEventsWithoutAHostAreDroppedWithALogLine) {
    // No client has booted yet, so both calls arrive with nobody to take them. They must return
    // normally and leave a log line each.
    proxy().onCallback(1, "{}");
    proxy().onEvent("IAP.Result", "{}");
    EXPECT_TRUE(h.log().Contains("[Native] answer 1 dropped: no client host"));
    EXPECT_TRUE(h.log().Contains("[Native] event IAP.Result dropped: no client host"));

    Client* c = Boot();
    bool ran = false;
    // The delay keeps the call unanswered at the moment its client is destroyed.
    host->Script("connectSNS", Delayed(2));
    c->Native().ConnectSNS("x", [&](const JObject&) { ran = true; });
    // The id handed to the call just made, since the counter holds the latest one.
    const int id = c->Native().nativeDelegate()->cbID();
    engine::DestroyImmediate(c->gameObject());
    proxy().onCallback(id, "{}");
    h.Step(4);
    EXPECT_FALSE(ran) << "the answer came after its client host was gone";
    // Two of the lines come from the calls before the boot, the answer and the event. The third
    // belongs to the time after the client was destroyed.
    EXPECT_EQ(h.log().Count("dropped: no client host"), 3);
}

TEST_F(BridgeTest, NamedEventsRunAtOnceOnTheMainThreadAndAtTheNextFrameFromAWorker) {
    struct Row {
        const char* evt;
        // Need not be JSON: the logout row sends plain words, and its handler must still run
        // exactly once.
        const char* content;
        // Shows that a handler added by the test runs beside the game's own and does not replace
        // it. Null where the row checks no effect.
        std::function<bool(Client&)> effect;  // what the game's own handler did
    } rows[] = {
        {"Config.Update", "{\"SupportIAP\": true}", [](Client& c) { return c.Config().SupportIAP; }},
        {"IAP.Update", "{\"sku\": \"6.00\"}",
         [](Client& c) { return c.Config()["IAPPrice"]["sku"].OptString() == "6.00"; }},
        {"IAP.Result", "{}", nullptr},
        {"User.Logout", "not json", nullptr},
    };
    // Each event is tried both ways on a newly booted client, so a value set by an earlier row
    // cannot satisfy the effect check of a later one.
    for (bool worker : {false, true})
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.evt) + (worker ? " from a worker" : " on the main thread"));
            Client* c = Boot();
            int calls = 0;
            // A default id equals that of no running thread, so the comparison below fails if the
            // handler did not run.
            std::thread::id ranOn;
            c->Native().RegisterEvent(r.evt, [&](const JObject&) {
                ++calls;
                ranOn = std::this_thread::get_id();
            });
            if (worker) {
                std::thread t([&] { host->Emit(r.evt, r.content); });
                // After the join the event has surely been sent and the worker no longer runs, so
                // a count of 0 means that it waits for the frame.
                t.join();
                EXPECT_EQ(calls, 0) << "handed to the main thread";
                h.Step();
            } else {
                // No step follows on this path: on the main thread the handler has run by the time
                // Emit returns.
                host->Emit(r.evt, r.content);
            }
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(ranOn, std::this_thread::get_id());
            if (r.effect) {
                EXPECT_TRUE(r.effect(*c));
            }
            // The registered handler holds references to calls and ranOn, which end with this
            // turn, so its client has to go before them.
            engine::DestroyImmediate(c->gameObject());
        }
}

TEST_F(BridgeTest, AWorkersAnswersAndEventsKeepTheirArrivalOrder) {
    Client* c = Boot();
    std::vector<std::string> order;
    c->Native().RegisterEvent("IAP.Result", [&](const JObject& o) { order.push_back(o["n"].OptString()); });
    const int id =
        c->Native().nativeDelegate()->WrapCallback([&](const JObject&) { order.push_back("answer"); });
    // An answer is placed between two events on purpose of the check: if answers and events waited
    // in separate queues, the order would come out as first, last, answer or with the answer in
    // front.
    std::thread t([&] {
        proxy().onEvent("IAP.Result", "{\"n\": \"first\"}");
        proxy().onCallback(id, "{}");
        proxy().onEvent("IAP.Result", "{\"n\": \"last\"}");
    });
    t.join();
    // One frame has to deliver all three, and not one message per frame.
    h.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "answer", "last"}));
}

TEST_F(BridgeTest, TenThousandAnswersAndEventsFromAWorkerAreEachHandledOnceOnTheMainThread) {
    constexpr int kCount = 10000;
    Client* c = Boot();
    NativeDelegate* registry = c->Native().nativeDelegate();
    const std::thread::id mainThread = std::this_thread::get_id();
    // One counter per registration shows both a lost answer (0) and a doubled one (2). A single
    // total could let the two cancel out.
    std::vector<int> answered;  // by registration index
    answered.reserve(kCount);
    // A plain int needs no lock as long as the handlers stay on the main thread, which offMain
    // records.
    int events = 0;
    bool offMain = false;
    c->Native().RegisterEvent("IAP.Result", [&](const JObject&) {
        ++events;
        offMain |= std::this_thread::get_id() != mainThread;
    });

    // The mutex guards the ids deque alone. Calls into the bridge are made outside it, so they
    // overlap freely between the two threads.
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<int> ids;
    std::thread worker([&] {
        // The worker has no stop signal and ends after kCount ids. The main thread must therefore
        // queue exactly that many, or the join below would wait for ever.
        for (int sent = 0; sent < kCount; ++sent) {
            int id;
            {
                std::unique_lock lock(mutex);
                // The condition covers an id queued before the wait began as well as a wake-up
                // without cause. In both cases the deque is not empty when front() is read.
                ready.wait(lock, [&] { return !ids.empty(); });
                id = ids.front();
                ids.pop_front();
            }
            // With the lines below this makes three messages for each id, 30000 in all, of which
            // 10000 answers and 10000 events are to be handled.
            proxy().onCallback(id, "{}");
            proxy().onCallback(id, "{}");  // a duplicate: ignored
            proxy().onEvent("IAP.Result", "{}");
        }
    });
    for (int i = 0; i < kCount; ++i) {
        // The slot has to exist before its callback can run, so it is added first, then the
        // callback is registered, and only then does the worker learn the id.
        answered.push_back(0);
        const int id = registry->WrapCallback([&, i](const JObject&) {
            ++answered[static_cast<size_t>(i)];
            offMain |= std::this_thread::get_id() != mainThread;
        });
        // The chains change under the worker's feet too.
        const int extra = c->Native().RegisterEvent("User.Logout", [](const JObject&) {});
        // Adding and removing in the same turn leaves the chain as it was, but changes it while
        // the worker is posting events.
        c->Native().RemoveEvent("User.Logout", extra);
        {
            std::lock_guard lock(mutex);
            ids.push_back(id);
        }
        ready.notify_one();
        // Runs a frame at i = 0, 250, 500 and so on up to 9750, 40 in all, so that messages are
        // delivered while the worker is still adding more.
        if (i % 250 == 0) h.Step();
    }
    // Joined before the last frames, so that whatever the worker sent is already waiting when they
    // run.
    worker.join();
    h.Step(2);
    EXPECT_FALSE(offMain);
    EXPECT_EQ(events, kCount);
    // Counting the entries that equal 1 proves each callback ran exactly once, which a sum of
    // 10000 would not.
    EXPECT_EQ(std::count(answered.begin(), answered.end(), 1), kCount);
    // A used callback leaves the registry, and a duplicate does not put it back.
    EXPECT_EQ(registry->PendingCallbacks(), 0u);
}

TEST_F(BridgeTest, AFunctionTheHostDoesNotNameFailsItsCallerAndAnInitWithoutOneNeverBoots) {
    Client* c = Boot();
    host->HideMethod("review");
    // Caught by hand because the text of the exception is checked too, not just its type.
    try {
        c->Native().Review();
        ADD_FAILURE() << "a function without a method name fails";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NativeFunc review not found");
    }
    engine::DestroyImmediate(c->gameObject());

    // Cleared so that a value left by the first boot cannot be taken for a continuation of the
    // second.
    continuationRan = false;
    host->HideMethod("init");
    Client* next = Client::Create();
    // The exception leaves Init itself, inside the call, so the caller learns of it without
    // waiting for a frame.
    EXPECT_THROW(next->Init([this] { continuationRan = true; }), std::runtime_error);
    // Thirty frames give a continuation that was merely late the time to show itself.
    h.Step(30);
    EXPECT_FALSE(Client::IsInited());
    EXPECT_FALSE(continuationRan);
}

TEST_F(BridgeTest, TheDesktopHostAnswersByItsSettings) {
    using Call = std::function<void(NativeModule&, NativeModule::Callback)>;
    struct Row {
        const char* what;
        // Changes a default Settings object, so a row names only what differs from the defaults.
        std::function<void(DesktopHost::Settings&)> set;
        Call call;
        // The video rows pass one handler for both callbacks, so the list shows which ran and in
        // what order: for a skipped video "{}" is the start and the Status object its end.
        std::vector<const char*> answers;  // JSON texts in order; "absent" for no object
    } rows[] = {
        {"bought",
         [](auto& s) { s.purchase = "buy"; },
         [](NativeModule& n, auto cb) {
             // The answer is the ordered object itself with Status added to it.
             n.Order(JObject{{"sku", "a"}}, cb);
         },
         {"{\"sku\":\"a\",\"Status\":true}"}},
        {"refused",
         [](auto& s) { s.purchase = "refuse"; },
         [](NativeModule& n, auto cb) {
             n.Order(JObject{{"sku", "a"}}, cb);
         },
         {"absent"}},
        {"restored: a non-consumable bought before",
         [](auto& s) { s.purchase = "buy"; },
         [](NativeModule& n, auto cb) {
             // The purchase must come first, as the host remembers it for the restore. Its own
             // answer goes to an empty handler and so stays out of the compared list.
             n.Order(JObject{{"id", 7}, {"type", 1}}, [](const JObject&) {});
             // The answer repeats the object as it was ordered, with its type, and not the query:
             // the name "x" is absent from the expected text.
             n.Restore(JObject{{"id", 7}, {"name", "x"}}, cb);
         },
         {"{\"id\":7,\"type\":1,\"Status\":true}"}},
        {"not restored: a consumable bought before",
         [](auto& s) { s.purchase = "buy"; },
         [](NativeModule& n, auto cb) {
             n.Order(JObject{{"id", 8}, {"type", 0}}, [](const JObject&) {});
             // The rows share one client and host, so a different id keeps the purchase of the
             // restored row from answering here.
             n.Restore(JObject{{"id", 8}}, cb);
         },
         {"absent"}},
        {"not restored",
         [](auto&) {},
         [](NativeModule& n, auto cb) { n.Restore(JObject(), cb); },
         {"absent"}},
        {"subscribed",
         [](auto& s) { s.subscription = true; },
         [](NativeModule& n, auto cb) { n.CheckSubscription(JObject(), cb); },
         {"{\"IsAvailable\":true}"}},
        {"not subscribed",
         [](auto&) {},
         [](NativeModule& n, auto cb) { n.CheckSubscription(JObject(), cb); },
         {"{\"IsAvailable\":false}"}},
        {"sns",
         [](auto& s) { s.sns = true; },
         [](NativeModule& n, auto cb) { n.ConnectSNS("x", cb); },
         {"{\"Status\":true}"}},
        {"scan", [](auto&) {}, [](NativeModule& n, auto cb) { n.CameraScan(cb); }, {"{\"Status\":false}"}},
        {"photo",
         [](auto&) {},
         [](NativeModule& n, auto cb) {
             n.SavePhoto(cb, "a.png", {1, 2, 3});
         },
         {"{\"Status\":false}"}},
        {"cloud check",
         [](auto&) {},
         [](NativeModule& n, auto cb) { n.CheckCloudArchive("save", cb); },
         {"{\"Status\":false}"}},
        {"cloud upload",
         [](auto&) {},
         [](NativeModule& n, auto cb) { n.UploadCloudArchive("save", cb); },
         {"{\"Status\":false}"}},
        {"cloud download",
         [](auto&) {},
         [](NativeModule& n, auto cb) { n.DownloadCloudArchive("save", cb); },
         {"{\"Status\":false}"}},
        {"a video watched: it starts; its end comes from the advert panel",
         [](auto& s) { s.video = "watch"; },
         [](NativeModule& n, auto cb) { n.ShowVideoAds("", cb, cb); },
         {"{}"}},
        {"a video skipped",
         [](auto& s) { s.video = "skip"; },
         [](NativeModule& n, auto cb) { n.ShowVideoAds("", cb, cb); },
         {"{}", "{\"Status\":false}"}},
        {"no video: nothing starts",
         [](auto& s) { s.video = "none"; },
         [](NativeModule& n, auto cb) { n.ShowVideoAds("", cb, cb); },
         {"{\"Status\":false}"}},
    };
    Client* c = Boot();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        DesktopHost::Settings settings;
        r.set(settings);
        host->SetSettings(settings);
        std::vector<std::string> got;
        // A null object has no text to compare, so it is written down as the word the table uses.
        r.call(c->Native(), [&](const JObject& o) { got.push_back(o != nullptr ? o.ToString() : "absent"); });
        h.Step();
        // Comparing whole lists also catches an answer too many, not just a wrong one.
        EXPECT_EQ(got, std::vector<std::string>(r.answers.begin(), r.answers.end()));
    }
    host->SetSettings({});
    EXPECT_TRUE(c->Native().IsVideoAdsReady("")) << "videos are watched by default";
    DesktopHost::Settings skip;
    skip.video = "skip";
    host->SetSettings(skip);
    // A skipped video still counts as ready, because it can be started. Only "none" leaves nothing
    // to show.
    EXPECT_TRUE(c->Native().IsVideoAdsReady(""));
    DesktopHost::Settings none;
    none.video = "none";
    host->SetSettings(none);
    EXPECT_FALSE(c->Native().IsVideoAdsReady(""));

    std::vector<std::string> login;
    c->Native().Login(JObject(), [&](const JObject& o) { login.push_back(o.ToString()); });
    h.Step();
    // The id differs from machine to machine, so the expected text is built from the value the
    // game reports.
    const std::string expected =
        JObject{{"type", "desktop"}, {"openid", NativeModule::GetDeviceID()}}.ToString();
    EXPECT_EQ(login, std::vector<std::string>{expected});
    EXPECT_EQ(c->Native().GetPkgType(), "desktop");
    EXPECT_EQ(c->Native().GetChannelName(), "desktop");
    JObject info = c->Native().GetDeviceInfo();
    // The values depend on the machine, so only their presence as strings is checked.
    for (const char* key : {"os", "model", "screen", "lang"}) EXPECT_TRUE(info[key].IsString()) << key;
}

TEST_F(BridgeTest, TheDesktopHostReadsItsSettingsFileAtInit) {
    // The temporary stream closes at the end of the statement, so the file is complete before Boot
    // reads it.
    std::ofstream(h.dataDir() / "desktop-host.json")
        << R"({"config": {"SupportIAP": true, "TypeName": "desk"}, "video": "watch", "purchase": "buy",
               "sns": true, "subscription": true, "prices": {"p1": "1.99"}})";
    Client* c = Boot();
    EXPECT_TRUE(c->Config().SupportIAP) << "the native configuration layer";
    EXPECT_EQ(c->Config().TypeName, "desk");
    EXPECT_TRUE(c->Native().IsVideoAdsReady(""));
    EXPECT_EQ(host->settings().purchase, "buy");
    EXPECT_TRUE(host->settings().sns);
    EXPECT_TRUE(host->settings().subscription);
    EXPECT_EQ(c->Config()["IAPPrice"]["p1"].OptString(), "1.99")
        << "prices answer the purchase module's updatePrice";

    struct Bad {
        const char* text;
        const char* warning;
    } bad[] = {
        {"not json", "desktop-host.json is not a JSON object"},
        {R"({"video": "maybe"})", "\"video\" is not one of its choices"},
        {R"({"purchase": 3})", "\"purchase\" is not one of its choices"},
        {R"({"sns": "yes"})", "\"sns\" is not true or false"},
        {R"({"config": [1]})", "\"config\" is not an object"},
        {R"({"prices": "cheap"})", "\"prices\" is not an object"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        // The file is read when a client starts, so each text needs a new one. The client is
        // fetched through Ins() because c is gone after the first turn.
        engine::DestroyImmediate(Client::Ins()->gameObject());
        std::ofstream(h.dataDir() / "desktop-host.json", std::ios::trunc) << b.text;
        // Without this a warning from an earlier row could pass for the one expected now.
        h.log().Clear();
        Boot();
        EXPECT_TRUE(h.log().Contains(b.warning, engine::LogLevel::Warning)) << h.log().Dump();
        // A refused value leaves the default in place: purchase is back at "ask" although the
        // first file said "buy".
        EXPECT_EQ(host->settings().video, "watch");
        EXPECT_EQ(host->settings().purchase, "ask");
        EXPECT_FALSE(host->settings().sns);
        EXPECT_FALSE(Client::Ins()->Config().SupportIAP);
    }
}

TEST_F(BridgeTest, TheDeviceIdIsTheStoredOneElseTheHostsCleanedElseTheEngines) {
    const std::string engineId = engine::Device::deviceUniqueIdentifier();
    struct Row {
        // An empty string counts as no stored id, so the host is asked.
        const char* stored;
        // Blanks are dropped inside the text as well as around it, so " ab cd " becomes "abcd". An
        // id with nothing usable left gives way to the engine's.
        const char* hostId;
        std::string expected;
        // The number of host calls over both reads below. It is at most 1, since the second read
        // uses the kept value.
        int hostCalls;
    } rows[] = {
        {"", " ab cd ", "abcd", 1},
        {"", "00000000-0000-0000-0000-000000000000", engineId, 1},
        {"", "   ", engineId, 1},
        {"", "", engineId, 1},
        {"stored-1", "host-2", "stored-1", 0},  // last: its script is never used
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hostId);
        // Drops the id kept in memory, so that the next read goes back to the stored value of this
        // row.
        NativeModule::ResetDeviceID();
        Tessel::Security::PlayerPrefsAES::SetString("UDID", r.stored);
        host->Script("getDeviceID", Content(r.hostId));
        // The list of calls grows through the whole test, so the row compares the difference and
        // not the total.
        const auto before = std::count(host->calls.begin(), host->calls.end(), "getDeviceID");
        EXPECT_EQ(NativeModule::GetDeviceID(), r.expected);
        EXPECT_EQ(NativeModule::GetDeviceID(), r.expected) << "kept for the run";
        EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "getDeviceID") - before, r.hostCalls);
        // Whichever source won is written back, so the same id is found in storage from then on.
        EXPECT_EQ(Tessel::Security::PlayerPrefsAES::GetString("UDID", ""), r.expected);
    }
}

TEST_F(BridgeTest, WebPagesQuitTrackingAndEveryCallIsRecordedWithItsArguments) {
    Client* c = Boot();
    engine::Device::ClearOpenedUrls();
    c->Native().OpenNativeView("https://example.org/faq");
    EXPECT_EQ(engine::Device::openedUrls(), std::vector<std::string>{"https://example.org/faq"});
    c->Config().TVMode = true;
    // Taken after the first page was opened, so an unchanged size proves that neither the QR page
    // nor the tracking request reached the host.
    const size_t calls = host->calls.size();
    c->Native().OpenNativeView("https://example.org/tv");
    EXPECT_EQ(QRCodeDialog::LastShown(), "https://example.org/tv") << "TV mode shows the page as a QR code";
    EXPECT_EQ(host->calls.size(), calls) << "and calls no host function";

    int tracked = 0;
    c->Native().RequestTracking([&](const JObject& o) { tracked = o["Status"].OptInt(0); });
    EXPECT_EQ(tracked, 1) << "answered inside the call";
    EXPECT_EQ(host->calls.size(), calls);

    c->Native().LocalNotification("Come back", "Lives are full", 1767225600000, true);
    // The time is larger than 32 bits can hold, and the record must show it digit for digit.
    EXPECT_EQ(DesktopHost::ToJson(host->record.back()).ToString(),
              "[\"localNotification\",\"Come back\",\"Lives are full\",1767225600000,true]");
    h.Step();
    EXPECT_TRUE(h.log().Contains("[Notification] Come back: Lives are full")) << "its time has come";
    // One value is a string and one a double. The record must keep them apart, as "3" and 2.0.
    c->Native().ReportEvent("等级", {{"等级", std::string("3")}, {"n", 2.0}});
    EXPECT_EQ(DesktopHost::ToJson(host->record.back()).ToString(),
              Tessel::Data::Json::JToken::Parse(R"(["reportEvent","等级",{"等级":"3","n":2.0}])").ToString());

    EXPECT_FALSE(engine::Application::quitRequested());
    // Quit only raises a request, so the test goes on running. The fixture's destructor clears it
    // for the next test.
    c->Native().Quit();
    EXPECT_TRUE(engine::Application::quitRequested()) << "quit ends the run";
}

}  // namespace
}  // namespace clienttest
