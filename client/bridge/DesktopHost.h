#pragma once
// The host of a desktop run: answers every numbered host function in-process, through the callback proxy
// like a phone's host (the bridge then hands answers to the game a frame later), and records every call.
//
// Its settings come from "desktop-host.json" in the data directory, read at each "init" (or from a test,
// which then owns them): {"config": the native configuration layer, "video": "watch" | "skip" | "none",
// "purchase": "ask" | "buy" | "refuse", "sns": bool, "subscription": bool, "prices": {store id: price
// text}}. What a phone's host would draw, the host shows in its panels (DesktopPanels): a watched video or
// interstitial plays there for 5 s or 3 s, an asked purchase waits for Buy or Cancel in its dialog.
// Non-consumables bought are kept in a sandbox record in the data directory, which "restore" answers from.
// Local notifications are kept with their fire time and logged when that time comes.
// Tests also script a function's next answers: a delay in frames, silence, duplicates, other content, and
// a function whose method the host does not name.
//
// Main thread only, except Emit and the proxy, which any thread may call.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/bridge/IHost.h"
#include "framework/json/JToken.h"

namespace GameClient {

class DesktopHost : public IHost, public std::enable_shared_from_this<DesktopHost> {
public:
    static constexpr const char* kPkgType = "desktop";
    static constexpr const char* kSettingsFile = "desktop-host.json";
    static constexpr const char* kPurchasesFile = "desktop-purchases.json";
    static constexpr float kVideoSeconds = 5;
    static constexpr float kInterSeconds = 3;

    struct Settings {
        Tessel::Data::Json::JObject config;  // the native configuration layer
        std::string video = "watch";         // watch (the advert panel), skip or none (no video ready)
        std::string purchase = "ask";        // ask (the sandbox dialog), buy or refuse
        bool sns = false;
        bool subscription = false;
        Tessel::Data::Json::JObject prices;  // store id to price text

        /// The settings of `json`; a member of the wrong kind or value keeps its default and is logged.
        static Settings Read(const Tessel::Data::Json::JObject& json);
    };

    /// How the next answer of a function goes out (consumed one per call of that function).
    struct Reply {
        int delayFrames = 0;                 // frames after the call (0: inside the call)
        bool silent = false;                 // never answers
        int copies = 1;                      // the same answer this many times
        std::optional<std::string> content;  // instead of the answer of the settings
    };

    struct HostCall {
        std::string name;
        std::vector<HostArg> args;
    };

    struct ReportedEvent {
        std::string id;
        HostMap params;
    };

    struct Notification {
        std::string title, message;
        int64_t fireMs = 0;  // Unix milliseconds
        bool repeatDay = false;
    };

    DesktopHost();

    void SetCallback(IHostCallback* proxy) override { proxy_ = proxy; }
    std::string getFunc(int number) override;
    std::string Call(const std::string& method, const std::vector<HostArg>& args) override;
    /// Sends the delayed answers that are due and logs the notifications whose time came.
    void Tick() override;

    // ---- test API ----
    /// Uses `settings` from now on instead of the file.
    void SetSettings(Settings settings);
    const Settings& settings() const { return settings_; }
    void Script(const std::string& function, Reply reply);
    /// The host names no method for `function` (the bridge then throws).
    void HideMethod(const std::string& function) { hidden_.insert(function); }
    /// Sends a named event through the proxy (any thread).
    void Emit(const std::string& evt, const std::string& content);
    IHostCallback* proxy() const { return proxy_; }

    // ---- what was asked ----
    std::vector<std::string> calls;  // every function name, in call order
    std::vector<HostCall> record;    // every call with its arguments
    std::vector<ReportedEvent> events;
    bool bannerShown = false;
    std::string bannerPlacement;
    std::vector<Notification> notifications;  // pending, in the order asked

    /// The log line of a notification that comes due.
    static std::string NotificationLine(const Notification& n);
    /// The sandbox record of bought non-consumables: {id text: pay data}; empty when missing or unreadable.
    static Tessel::Data::Json::JObject ReadPurchases();
    /// The price text of pay data: the setting "prices" for its store id, else the order's own price.
    std::string PriceText(const Tessel::Data::Json::JObject& payData) const;
    /// A call as JSON: [name, args...] (maps as objects, bytes as their count).
    static Tessel::Data::Json::JArray ToJson(const HostCall& call);

private:
    struct Pending {
        int framesLeft;
        int id;
        std::string content;
    };
    /// Answers callback `id` (the int argument at `index`) with `content`, as the script of `function` says.
    void Answer(const std::string& function, const std::vector<HostArg>& args, size_t index,
                const std::string& content);
    /// Answers callback `id` of `function` with `content` as its script says (`id` <= 0: no answer).
    void Send(const std::string& function, int id, const std::string& content);
    static int CallbackId(const std::vector<HostArg>& args, size_t index);
    std::string Respond(const std::string& name, const std::vector<HostArg>& args);
    /// Plays a video or interstitial in the advert panel, answering `finish` (callback `finishId`) when it
    /// ends.
    void PlayAdvert(const std::string& function, bool video, int finishId);
    /// Asks, buys or refuses an order as the setting says and answers callback `id`.
    void Purchase(const std::string& payData, int id);
    void Bought(const std::string& payData, int id);
    void Restore(const std::string& info, int id);
    void ReadSettingsFile();

    IHostCallback* proxy_ = nullptr;
    Settings settings_;
    bool settingsFromTest_ = false;
    std::map<std::string, std::deque<Reply>> scripts_;
    std::set<std::string> hidden_;
    std::vector<Pending> pending_;
};

}  // namespace GameClient
