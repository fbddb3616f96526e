#pragma once
// The game-centre back end's client: its static state and start, the one request operation every
// game-centre call goes through, the server configuration it keeps, the feedback page and red point, and
// the event log with sessions and heartbeat (ZentraCenterEvents.cpp). One per-frame component of this
// class, made by the first Init on a persistent object, runs the upload check, the heartbeat and the
// session refresh.
//
// The base address is a build setting (empty in every desktop build) that "services.json" in the data
// directory may set; without one every request answers "no game-centre address" and the game plays
// offline, its events kept in files.
//
// Files, under the data directory: "zentra/param", "zentra/config", "zentra/session",
// "zentra/event/<unix seconds>" and "zentra/event/pending", each rewritten whole through WriteFileAtomic.
// Main thread only.
//
// Sections: constants, static state, start and requests, server configuration, event log, component.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/game-centre/ZentraConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "framework/json/JToken.h"

namespace GameClient {

class ZentraCenter : public engine::Behaviour {
public:
    using JObject = Tessel::Data::Json::JObject;
    using JArray = Tessel::Data::Json::JArray;
    using JToken = Tessel::Data::Json::JToken;
    using ConfigListener = std::function<void(const JObject& config)>;
    /// (netErr, err, ret): a transport failure, a failure the server or the reply format reports, or the
    /// reply's "P" (a JNone when the reply has none).
    using ApiCallback = std::function<void(const std::optional<std::string>& netErr,
                                           const std::optional<std::string>& err, const JToken& ret)>;

    // ---- constants ----
    static constexpr const char* PATH_ZNTRA = "zentra";
    static constexpr const char* PATH_ZNTRA_EVENT = "zentra/event";
    static constexpr const char* PATH_ZNTRA_EVENT_PENDING = "zentra/event/pending";
    static constexpr const char* PATH_CONFIG = "zentra/config";
    static constexpr const char* PATH_PARAM = "zentra/param";
    static constexpr const char* PATH_SESSION = "zentra/session";
    static constexpr int LOG_BATCH_LIMIT = 50;
    static constexpr int64_t SESSION_INTERVAL = 30;
    static constexpr int64_t LOG_SEND_INTERVAL = 5;
    static constexpr int64_t kLogKeepSeconds = 1209600;  // 14 days: older full files go unsent
    static constexpr float kSessionRefresh = 5;
    /// Every request ends by then, on the real-time clock (virtual in headless runs).
    static constexpr float kRequestTimeout = 20;
    static constexpr const char* kNoAddressError = "no game-centre address";
    static constexpr const char* kFormatError = "Response format error!";
    static constexpr const char* PREF_HB_INTERVAL = "ZN_HB_INTERVAL";
    static constexpr const char* PREF_CONFIG = "ZN_CONFIG";
    static constexpr const char* PREF_SE_ALIVE = "ZN_ALIVE";
    static constexpr const char* PREF_SE_NOW = "ZN_SESSION_NOW";
    static constexpr const char* PREF_SE_LOG = "ZN_SESSION_LOG";

    // ---- static state ----
    /// The back end's API base address (web scheme and host, no trailing "/"); empty: none.
    static inline std::string BASE_URL;
    /// The app data of the last Init; null before the first.
    static inline std::shared_ptr<ZentraConfig> AppConfig;
    /// The current user id; empty (absent) until SetAccount.
    static inline std::string CurUid;
    /// Heartbeat interval in seconds; 0: none.
    static inline int hbInterval = 0;
    static inline bool isValid = false;
    /// The current session; absent until one exists.
    static inline std::optional<std::string> sessionID;
    static inline int64_t sessionStart = 0;
    /// An upload runs; at most one at a time.
    static inline bool isSendingLog = false;
    /// The events of the current event file, as written; `curLogFile` is its full path.
    static inline JArray logList;
    static inline std::string curLogFile;
    /// Events added while an upload runs, mirrored in "zentra/event/pending".
    static inline JArray pendingList;

    /// Unix seconds of the platform clock.
    static int64_t nowTime();

    // ---- start and requests ----
    /// Starts (first call: reads the stored state) or resumes the client: keeps `config`, checks the
    /// session, makes the component and tells every OnConfigInited subscriber the server configuration.
    static void Init(std::shared_ptr<ZentraConfig> config);
    /// Posts action `a` ("Report.Upload" to BASE_URL + "/api/report/upload") with {"P": p} as a raw-deflate
    /// body; `cb` runs once on the main thread, never inside this call.
    static void RequestAPI(const std::string& a, const JObject& p, ApiCallback cb);
    /// BASE_URL + "/api/update/check"; empty without a base address.
    static std::string CheckUpdateURL();
    /// The feedback page: BASE_URL + "/feedback?uid=" + CurUid, with "appId" and "udid" before "uid" once
    /// Init gave the app data; each value percent-encoded; empty without a base address.
    static std::string FeedBackURL();
    /// Asks whether the player has unread feedback replies; `cb` once, false on any failure. `uid` is not
    /// used: the request carries CurUid.
    static void CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> cb);
    /// Where request bodies go: the web by default. A test or fuzz target may answer them itself, with an
    /// error text or with the reply's text, once; null goes back to the web.
    using Answer = std::function<void(const std::optional<std::string>& error, const std::string& reply)>;
    using Transport = std::function<void(const std::string& url, const std::string& body, Answer answer)>;
    static void SetTransport(Transport transport);
    /// {"appId", "pkgType", "udid", "uid"} of the app data (null members before the first Init).
    static JObject CommonFields();

    // ---- server configuration ----
    /// The server configuration (empty until the back end sends one or a stored one is read).
    static JObject Config();
    /// Subscribes to the server configuration; returns a token for Unsubscribe.
    static int SubscribeConfigInited(ConfigListener listener);
    static void UnsubscribeConfigInited(int token);
    static size_t ConfigInitedListeners() { return Listeners().size(); }
    /// Writes "zentra/param" from hbInterval and isValid.
    static void SaveParam();
    /// An upload reply's "hbTime" and "config", then the subscribers.
    static void ApplyServerReply(const JObject& ret);

    // ---- event log ----
    /// A "login" event when `uid` is not the current user id.
    static void SetAccount(const std::string& uid, const std::string& name);
    /// Marks the installation valid once, with a "valid" event.
    static void SetValid();
    /// Adds one event to the current file (or to the pending list while an upload runs). Never throws.
    static void AddLog(const JObject& log);
    /// Starts uploading the oldest event file; false when none was started.
    static bool SendLogs();
    static void NewSession();
    static void MergePendingLog();
    static void CheckLogFull();
    /// The numbers of the event files, ascending.
    static std::vector<int64_t> GetLogFileIdList();
    /// The full path for a new event file: the first free number from nowTime on.
    static std::string GetNextLogFileName();
    /// Events not yet sent: every event file's events and the pending ones.
    static int UnsentEventCount();
    /// Full path of a file of the game centre ("zentra/param" and so on).
    static std::string PathOf(const std::string& relative);

    // ---- component ----
    float heartbeatTimer = 0;
    float checkSendLogTimer = 100;  // above its period: the first frame runs the check at once
    float setAliveTimer = 100;
    int64_t lastSendLog = 0;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<ZentraCenter>& r);

    /// Back to the state of a new process (tests).
    static void Reset();

private:
    /// RequestAPI's outcome plus whether the reply was unreadable (the upload keeps its batch then).
    using RawCallback =
        std::function<void(const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                           const JToken& ret, bool formatError)>;
    static void RequestRaw(const std::string& a, const JObject& p, RawCallback cb);
    /// Writes through WriteFileAtomic; a failure is logged and answers false.
    static bool WriteFile(const std::string& path, const std::string& text);
    static void DeleteFile(const std::string& path);
    static std::vector<std::pair<int, ConfigListener>>& Listeners();
    static void NotifyConfig();
    static void ReadStoredState();
    static void UpgradePrefs();
    static void StartEventLog();
    static void CheckSession();
    static void OnUploadReply(const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                              const JToken& ret, const std::string& sendingFile, const JArray& rest,
                              bool hasRest);
    static void WriteSession(int64_t last);
    static void StoreAlive();
    static void AddLogUnchecked(const JObject& log);

    /// Start-up reading done, for the data directory `startedDir_` (a new directory starts afresh).
    static bool EnsureStarted();
    static inline Transport transport_;
    static inline bool started_ = false;
    static inline std::string startedDir_;
};

}  // namespace GameClient
