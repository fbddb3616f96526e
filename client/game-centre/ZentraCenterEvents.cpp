// The game centre's event log: event and session files, uploads of at most 50 events, the session rules,
// the per-frame timers and the one-time upgrade from the preferences of the earlier storage format.
//
// Sections: helpers, upgrade and start-up, sessions, events, uploads, component.

#include <algorithm>
#include <charconv>
#include <exception>

#include "client/game-centre/ZentraCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JNull;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

namespace GameClient {

// ---- helpers ---------------------------------------------------------------------------------------------

namespace {

constexpr const char* kTag = "[ZentraCenter] ";
constexpr size_t kMaxNumberDigits = 18;  // fits an int64 whatever the digits

// The whole text must be a number: "12a", an empty text or an out-of-range value gives none, while
// a leading minus is accepted.
std::optional<int64_t> ParseNumber(std::string_view text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The number of an event file's name; none for any other name (the pending file included).
std::optional<int64_t> EventNumber(std::string_view name) {
    if (name.empty() || name.size() > kMaxNumberDigits) return std::nullopt;
    // The digit check is needed because ParseNumber alone would take "-5". It also keeps out
    // "pending" and temporary files.
    for (char c : name)
        if (c < '0' || c > '9') return std::nullopt;
    return ParseNumber(name);
}

std::string EventPath(int64_t number) {
    return ZentraCenter::PathOf(std::string(ZentraCenter::PATH_ZNTRA_EVENT) + "/" + std::to_string(number));
}

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// A stored event list; unreadable text counts as empty.
Tessel::Data::Json::JArray ReadEvents(const std::string& path) {
    auto text = engine::Files::ReadAllText(path);
    return text ? Tessel::Data::Json::JArray::OptParse(*text) : Tessel::Data::Json::JArray();
}

Tessel::Data::Json::JToken OptionalText(const std::optional<std::string>& text) {
    return text ? Tessel::Data::Json::JToken(*text) : Tessel::Data::Json::JToken(JNull());
}

// Joins four 32-bit values into 32 lowercase hex digits.
std::string NewSessionId() {
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        const uint32_t bits = engine::Device::NextIdBits();
        // Goes from the highest four bits down, so leading zeros are kept: 0x0012abcd becomes
        // "0012abcd".
        for (int j = 7; j >= 0; --j) id += hex[(bits >> (j * 4)) & 0xf];
    }
    return id;
}

}  // namespace

std::vector<int64_t> ZentraCenter::GetLogFileIdList() {
    std::vector<int64_t> ids;
    for (const engine::DirectoryEntry& entry : engine::Files::List(PathOf(PATH_ZNTRA_EVENT)))
        if (!entry.isDirectory)
            if (auto number = EventNumber(entry.name)) ids.push_back(*number);
    // Callers rely on this order: SendLogs takes the front as the oldest, StartEventLog the back
    // as the newest, and CheckLogFull stops at the current file.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Steps past names already taken: with 1700000000 in use, the result is 1700000001. Nothing is
// created here, so the name is claimed only once a file is written to it.
std::string ZentraCenter::GetNextLogFileName() {
    int64_t number = nowTime();
    while (engine::Files::Exists(EventPath(number))) ++number;
    return EventPath(number);
}

int ZentraCenter::UnsentEventCount() {
    // The pending events are counted from memory; their file has no numeric name, so the loop does
    // not count them a second time.
    int count = pendingList.Count();
    for (int64_t id : GetLogFileIdList()) count += ReadEvents(EventPath(id)).Count();
    return count;
}

// ---- upgrade and start-up --------------------------------------------------------------------------------

void ZentraCenter::UpgradePrefs() {
    using engine::PlayerPrefs;
    // Each old key is deleted once handled, which makes its conversion a one-time step.
    if (PlayerPrefs::HasKey(PREF_HB_INTERVAL)) {
        WriteFile(PathOf(PATH_PARAM),
                  JObject{{"hbInterval", PlayerPrefs::GetInt(PREF_HB_INTERVAL)}}.ToString());
        PlayerPrefs::DeleteKey(PREF_HB_INTERVAL);
    }
    if (PlayerPrefs::HasKey(PREF_CONFIG)) {
        WriteFile(PathOf(PATH_CONFIG), PlayerPrefs::GetString(PREF_CONFIG));
        PlayerPrefs::DeleteKey(PREF_CONFIG);
    }
    // The last-alive time has its own key but belongs in the session file, so it is read before
    // the session entry below.
    int64_t alive = 0;
    if (PlayerPrefs::HasKey(PREF_SE_ALIVE)) {
        alive = ParseNumber(PlayerPrefs::GetString(PREF_SE_ALIVE)).value_or(0);
        PlayerPrefs::DeleteKey(PREF_SE_ALIVE);
    }
    if (PlayerPrefs::HasKey(PREF_SE_NOW)) {
        const std::string text = PlayerPrefs::GetString(PREF_SE_NOW);
        // The old entry is "id,start": "ab12,1700000000" splits into the id "ab12" and the start
        // 1700000000.
        const size_t comma = text.find(',');
        if (!text.empty() && comma != std::string::npos) {
            const std::string sid = text.substr(0, comma);
            const int64_t start = ParseNumber(std::string_view(text).substr(comma + 1)).value_or(0);
            // A session is carried over only if its times fit together; a start that cannot be
            // parsed becomes 0 and fails here.
            if (start > 0 && alive >= start)
                WriteFile(PathOf(PATH_SESSION),
                          JObject{{"se", sid}, {"start", start}, {"last", alive}}.ToString());
        }
        PlayerPrefs::DeleteKey(PREF_SE_NOW);
    }
    if (PlayerPrefs::HasKey(PREF_SE_LOG)) {
        // The old event list becomes an ordinary numbered file, which StartEventLog and SendLogs
        // then treat like the others.
        WriteFile(GetNextLogFileName(), PlayerPrefs::GetString(PREF_SE_LOG));
        PlayerPrefs::DeleteKey(PREF_SE_LOG);
    }
}

void ZentraCenter::StartEventLog() {
    const std::vector<int64_t> ids = GetLogFileIdList();
    logList = JArray();
    if (!ids.empty()) {
        JArray newest = ReadEvents(EventPath(ids.back()));
        // A newest file with 49 events is continued, one with 50 is left for upload and a new name
        // is chosen. logList and curLogFile must stay a pair, because each later write replaces
        // the whole file with the list.
        if (newest.Count() < LOG_BATCH_LIMIT) {
            logList = newest;
            curLogFile = EventPath(ids.back());
        } else {
            curLogFile = GetNextLogFileName();
        }
    } else {
        curLogFile = GetNextLogFileName();
    }
    const std::string pending = PathOf(PATH_ZNTRA_EVENT_PENDING);
    // A pending file at this point was left by a run that ended before its upload was settled, so
    // its events join the current file now.
    if (engine::Files::Exists(pending)) {
        pendingList = ReadEvents(pending);
        MergePendingLog();
    }
}

// ---- sessions --------------------------------------------------------------------------------------------

void ZentraCenter::WriteSession(int64_t last) {
    WriteFile(PathOf(PATH_SESSION),
              JObject{{"se", OptionalText(sessionID)}, {"start", sessionStart}, {"last", last}}.ToString());
}

// Decides whether the stored session goes on. With last at 1000, a check at 1030 keeps it, as the
// gap must exceed 30 seconds; at 1031 it is closed and a new one begins.
void ZentraCenter::CheckSession() {
    int64_t last = 0;
    if (auto text = engine::Files::ReadAllText(PathOf(PATH_SESSION))) {
        JObject stored = JObject::OptParse(*text);
        JToken se = stored["se"];
        sessionID = se.IsString() ? std::optional<std::string>(se.AsString()) : std::nullopt;
        sessionStart = stored["start"].OptLong(0);
        last = stored["last"].OptLong(0);
    }
    const int64_t now = nowTime();
    if (!sessionID || last < sessionStart || now < last) {
        NewSession();  // no session, or a clock that went back: nothing to close
    } else if (now - last > SESSION_INTERVAL) {
        // The close event carries the last time the session was known to run, not the present, so
        // the time away is not counted. It must be added before NewSession replaces sessionID.
        AddLog(JObject{{"type", "close"}, {"sid", *sessionID}, {"time", last}});
        NewSession();
    }
}

void ZentraCenter::NewSession() {
    sessionID = NewSessionId();
    sessionStart = nowTime();
    // Storing the start as the last time too gives CheckSession a valid pair even if the app ends
    // before Update refreshes it.
    WriteSession(sessionStart);
    JObject open{{"type", "open"}, {"sid", *sessionID}, {"time", sessionStart}};
    if (!CurUid.empty()) open.Add("uid", CurUid);
    AddLog(open);
}

void ZentraCenter::SetAccount(const std::string& uid, const std::string& name) {
    if (uid == CurUid) return;
    CurUid = uid;
    AddLog(JObject{{"type", "login"},
                   {"time", nowTime()},
                   {"sid", OptionalText(sessionID)},
                   {"uid", uid},
                   {"name", name}});
}

void ZentraCenter::SetValid() {
    if (isValid) return;
    isValid = true;
    // Stores the flag, so that after a restart, once ReadStoredState has loaded it, this method
    // returns at its first line.
    SaveParam();
    AddLog(
        JObject{{"type", "valid"}, {"time", nowTime()}, {"sid", OptionalText(sessionID)}, {"uid", CurUid}});
}

// ---- events ----------------------------------------------------------------------------------------------

void ZentraCenter::AddLog(const JObject& log) {
    // The analytics start and the boot go on whatever the disk does.
    try {
        AddLogUnchecked(log);
    } catch (const std::exception& e) {
        engine::Debug::LogException(std::string(kTag) + "AddLog", e);
    }
}

void ZentraCenter::AddLogUnchecked(const JObject& log) {
    EnsureStarted();  // an event before the first Init still belongs in the files the start-up reads
    const JToken event = log == nullptr ? JToken(JNull()) : JToken(log.Copy());
    // The file being uploaded may be the current one, and OnUploadReply deletes or rewrites it. An
    // event added there meanwhile would be lost, so it waits in the pending list.
    if (isSendingLog) {
        pendingList.Add(event);
        WriteFile(PathOf(PATH_ZNTRA_EVENT_PENDING), pendingList.ToString());
        return;
    }
    // Checked before adding, so the event after the 50th goes into a fresh file.
    CheckLogFull();
    logList.Add(event);
    WriteFile(curLogFile, logList.ToString());
}

// Does nothing until the current list holds 50 events; then it drops expired files and moves on to
// a new one. The full file stays on disk for SendLogs.
void ZentraCenter::CheckLogFull() {
    if (logList.Count() < LOG_BATCH_LIMIT) return;
    const std::optional<int64_t> current = EventNumber(FileName(curLogFile));
    const int64_t now = nowTime();
    for (int64_t id : GetLogFileIdList()) {
        // The ids ascend, so this spares the current file and all newer ones.
        if (current && id >= *current) break;
        // A file's name is about its creation time, so the difference is its age in seconds. If
        // the clock went back, the age is negative and the file stays.
        if (now - id >= kLogKeepSeconds) DeleteFile(EventPath(id));
    }
    curLogFile = GetNextLogFileName();
    logList = JArray();
}

void ZentraCenter::MergePendingLog() {
    if (pendingList.Count() == 0) return;
    // A full list is rotated first, but the whole pending list then goes into one file: 49 events
    // and 10 pending ones make 59. The check at the end closes that file, and SendLogs splits it
    // later.
    CheckLogFull();
    for (const JToken& event : pendingList) logList.Add(event);
    pendingList = JArray();
    // Written before the pending file is deleted: if the process stops in between, the events are
    // on disk twice rather than not at all.
    WriteFile(curLogFile, logList.ToString());
    const std::string pending = PathOf(PATH_ZNTRA_EVENT_PENDING);
    if (engine::Files::Exists(pending)) DeleteFile(pending);
    CheckLogFull();
}

// ---- uploads ---------------------------------------------------------------------------------------------

bool ZentraCenter::SendLogs() {
    if (isSendingLog || BASE_URL.empty()) return false;  // without an address the files simply wait
    const std::vector<int64_t> ids = GetLogFileIdList();
    if (ids.empty()) return false;
    isSendingLog = true;
    const std::string sendingFile = EventPath(ids.front());
    const JArray all = ReadEvents(sendingFile);
    // Merging can push a file past the limit. Of 59 events, the first 50 are sent and the other 9
    // are kept as the rest.
    const bool hasRest = all.Count() > LOG_BATCH_LIMIT;
    JArray batch, rest;
    bool hasOpen = false;
    int index = 0;
    for (const JToken& event : all) {
        if (index++ >= LOG_BATCH_LIMIT) {
            rest.Add(event);
            continue;
        }
        batch.Add(event);
        if (event.IsObject() && event["type"].IsString() && event["type"].AsString() == "open")
            hasOpen = true;
    }
    JObject request{{"logs", batch}, {"time", nowTime()}};
    // Only a batch with an "open" event carries the app and device data. A non-empty appId also
    // proves that AppConfig is set, which the lines below depend on.
    if (hasOpen) {
        const std::string appId = AppConfig ? AppConfig->AppID() : std::string();
        if (appId.empty()) {
            engine::Debug::LogError(std::string(kTag) + "Report failed: AppID is null");
            // Nothing was sent, so the flag is released and the file stays for a later attempt.
            isSendingLog = false;
            return false;
        }
        request.Add("appId", appId);
        request.Add("pkgType", AppConfig->PkgType());
        request.Add("pkgVersion", AppConfig->PkgVersion());
        request.Add("udid", AppConfig->UDID());
        request.Add("info", AppConfig->DeviceInfo());
    }
    RequestRaw("Report.Upload", request,
               [sendingFile, rest, hasRest](const std::optional<std::string>& netErr,
                                            const std::optional<std::string>& err, const JToken& ret,
                                            bool formatError) {
                   // An unreadable reply is passed on as a network error, so the batch is kept. An
                   // error reported by the server stays in err, and its batch is dropped.
                   OnUploadReply(formatError ? err : netErr, formatError ? std::nullopt : err, ret,
                                 sendingFile, rest, hasRest);
               });
    return true;
}

void ZentraCenter::OnUploadReply(const std::optional<std::string>& netErr,
                                 const std::optional<std::string>& err, const JToken& ret,
                                 const std::string& sendingFile, const JArray& rest, bool hasRest) {
    // Whatever fails below, the next upload must be able to start.
    struct SendingDone {
        ~SendingDone() { isSendingLog = false; }
    } done;
    if (netErr) {
        // A reply that cannot be read counts as not delivered: the batch stays for the next attempt.
        engine::Debug::LogError(std::string(kTag) + "Report failed: " + *netErr);
        // The upload is over, so the events that waited for it move into the current file.
        if (pendingList.Count() > 0) MergePendingLog();
        return;
    }
    if (err) engine::Debug::LogError(std::string(kTag) + "Report error: " + *err);
    if (!hasRest) {
        DeleteFile(sendingFile);
        // The list in memory must follow the file: if it kept the sent events, the next AddLog
        // would write them out again.
        if (sendingFile == curLogFile) {
            logList = JArray();
            curLogFile = GetNextLogFileName();
        }
    } else {
        // The rest keeps its file name and thus its place as the oldest, so the next upload takes
        // it first.
        WriteFile(sendingFile, rest.ToString());
        if (sendingFile == curLogFile) logList = rest;
    }
    // Comes after the sent file is settled, because merging writes to curLogFile and would
    // otherwise mix new events with sent ones.
    MergePendingLog();
    // Cleared before the reply is applied, so events that configuration subscribers add go
    // straight into the current file; the pending list has just been merged.
    isSendingLog = false;
    if (ret.IsObject()) ApplyServerReply(ret.AsObject());
}

// ---- component -------------------------------------------------------------------------------------------

void ZentraCenter::Update() {
    // Unscaled time keeps these timers running when the game's time scale is changed or zero.
    const float dt = engine::Time::unscaledDeltaTime();
    if (engine::Device::internetReachability() != engine::NetworkReachability::NotReachable) {
        checkSendLogTimer += dt;
        if (checkSendLogTimer >= 1) {
            checkSendLogTimer = 0;
            // Checked about once a second. The difference is in whole seconds and must exceed 5,
            // so uploads start at least 6 apart. lastSendLog moves only when one really started,
            // so a refused attempt is retried at the next check.
            if (nowTime() - lastSendLog > LOG_SEND_INTERVAL && SendLogs()) lastSendLog = nowTime();
        }
        if (hbInterval > 0) {
            heartbeatTimer += dt;
            if (heartbeatTimer >= static_cast<float>(hbInterval)) {
                // The timer restarts even without a base address; the heartbeat is then just
                // skipped. Its reply is ignored, as the callback is empty.
                heartbeatTimer = 0;
                if (!BASE_URL.empty())
                    RequestAPI("Report.Alive", JObject{{"sessionId", OptionalText(sessionID)}}, {});
            }
        }
    }
    setAliveTimer += dt;
    if (setAliveTimer >= kSessionRefresh) {
        setAliveTimer = 0;
        // Runs offline too. This is the last time CheckSession measures from, and refreshing it
        // every 5 seconds keeps a running game well under the 30-second limit.
        WriteSession(nowTime());
    }
}

void ZentraCenter::StoreAlive() {
    // Stored as decimal text, the form UpgradePrefs parses with ParseNumber.
    engine::PlayerPrefs::SetString(PREF_SE_ALIVE, std::to_string(nowTime()));
}

// Resuming goes through Init again, so a long absence closes the session and opens another, and
// configuration subscribers are told once more. The absence counts from Update's last session
// write, slightly before the pause.
void ZentraCenter::OnApplicationPause(bool paused) {
    if (paused)
        StoreAlive();
    else
        Init(AppConfig);
}

void ZentraCenter::OnApplicationQuit() {
    StoreAlive();
}

void ZentraCenter::OnDestroy() {
    StoreAlive();
}

}  // namespace GameClient
