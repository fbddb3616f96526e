#pragma once
// The host of a desktop run: answers every numbered host function in-process, through the callback proxy
// like a phone's host (the bridge then hands answers to the game a frame later), and records every call.
//
// Its settings come from "desktop-host.json" in the data directory, read at each "init" (or from a test,
// which then owns them): {"config": the native configuration layer, "video": "watch" | "skip" | "none",
// "purchase": "buy" | "refuse", "sns": bool, "subscription": bool, "prices": {store id: price text}}.
// Tests also script a function's next answers: a delay in frames, silence, duplicates, other content, and
// a function whose method the host does not name.
//
// Main thread only, except Emit and the proxy, which any thread may call.

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/bridge/IHost.h"
#include "framework/json/JToken.h"

namespace GameClient {

class DesktopHost : public IHost {
public:
    static constexpr const char* kPkgType = "desktop";
    static constexpr const char* kSettingsFile = "desktop-host.json";

    struct Settings {
        Tessel::Data::Json::JObject config;  // the native configuration layer
        std::string video = "none";          // watch, skip or none (no video ready)
        std::string purchase = "refuse";     // buy or refuse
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

    DesktopHost();

    void SetCallback(IHostCallback* proxy) override { proxy_ = proxy; }
    std::string getFunc(int number) override;
    std::string Call(const std::string& method, const std::vector<HostArg>& args) override;
    /// Sends the delayed answers that are due.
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
    std::string Respond(const std::string& name, const std::vector<HostArg>& args);
    void ReadSettingsFile();

    IHostCallback* proxy_ = nullptr;
    Settings settings_;
    bool settingsFromTest_ = false;
    std::map<std::string, std::deque<Reply>> scripts_;
    std::set<std::string> hidden_;
    std::vector<Pending> pending_;
};

}  // namespace GameClient
