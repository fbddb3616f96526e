#pragma once
// The game-centre back end's client, in its first form: its static state, the start that keeps the app
// data and tells the subscribers the server configuration, the account, and the addresses the boot menu
// and the feedback buttons need. Requests, the event log and pay orders come later.
//
// The base address is a build setting (empty in every desktop build) that "services.json" in the data
// directory may set; without one the game centre is unavailable and the game plays offline.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/game-centre/ZentraConfig.h"
#include "framework/json/JToken.h"

namespace GameClient {

class ZentraCenter {
public:
    using ConfigListener = std::function<void(const Tessel::Data::Json::JObject& config)>;

    /// The back end's API base address (web scheme and host, no trailing "/"); empty: none.
    static inline std::string BASE_URL;
    /// The app data of the last Init; null before the first.
    static inline std::shared_ptr<ZentraConfig> AppConfig;
    /// The current user id; empty until SetAccount.
    static inline std::string CurUid;

    /// Keeps `config` and tells every OnConfigInited subscriber the server configuration.
    static void Init(std::shared_ptr<ZentraConfig> config);
    /// The account the game reports under.
    static void SetAccount(const std::string& id, const std::string& name);
    /// The server configuration (empty until the back end sends one).
    static Tessel::Data::Json::JObject Config();

    /// Subscribes to the server configuration; returns a token for Unsubscribe.
    static int SubscribeConfigInited(ConfigListener listener);
    static void UnsubscribeConfigInited(int token);
    static size_t ConfigInitedListeners() { return Listeners().size(); }

    /// BASE_URL + "/api/update/check"; empty without a base address.
    static std::string CheckUpdateURL();
    /// The feedback page: BASE_URL + "/feedback?uid=" + CurUid, with "appId" and "udid" before "uid" once
    /// Init gave the app data; empty without a base address.
    static std::string FeedBackURL();

    /// Back to the state of a new process (tests).
    static void Reset();

private:
    static std::vector<std::pair<int, ConfigListener>>& Listeners();
};

}  // namespace GameClient
