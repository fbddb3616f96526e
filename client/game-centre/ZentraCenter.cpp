/*
 * Starts the client from its stored files, sends requests and hands the server configuration to
 * subscribers. Init loads the stored state first, then checks the session, since that may log
 * events, and finally makes the component and notifies. Requests pass through RequestRaw, which
 * packs the body, picks the transport and sorts the answer into network error, server error or
 * result. Configuration arrives through ApplyServerReply, which stores it before NotifyConfig
 * passes it on. The state is static and belongs to one data directory at a time; EnsureStarted
 * reloads it when that directory changes.
 */
#include "client/game-centre/ZentraCenter.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "client/game-centre/RawDeflate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Files.h"
#include "framework/http/HttpManager.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JNull;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

namespace GameClient {

namespace {

constexpr const char* kTag = "[ZentraCenter] ";

JObject& ServerConfig() {
    static JObject config;
    return config;
}
// Incremented before use, so the first token is 1 and 0 is never handed out at the start. Reset
// leaves it alone, so a token from before a Reset cannot match a later subscriber.
int gNextToken = 0;
engine::Ref<ZentraCenter> gComponent;

std::string ApiPath(const std::string& action) {
    std::string path = action;
    // Goes through unsigned char because tolower is undefined for negative values other than EOF.
    // "Feedback.RedPoint" ends up as "/api/feedback/redpoint".
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::replace(path.begin(), path.end(), '.', '/');
    return "/api/" + path;
}

JToken TextOrNull(const std::string& text) {
    return text.empty() ? JToken(JNull()) : JToken(text);
}

}  // namespace

int64_t ZentraCenter::nowTime() {
    return engine::Time::UnixSeconds();
}

std::string ZentraCenter::PathOf(const std::string& relative) {
    return engine::Files::Combine(engine::Files::dataPath(), relative);
}

bool ZentraCenter::WriteFile(const std::string& path, const std::string& text) {
    engine::FileResult result = engine::Files::WriteFileAtomic(path, text);
    if (!result) engine::Debug::LogError(std::string(kTag) + "cannot write " + path + ": " + result.error);
    return result.ok;
}

void ZentraCenter::DeleteFile(const std::string& path) {
    engine::FileResult result = engine::Files::Delete(path);
    if (!result) engine::Debug::LogError(std::string(kTag) + "cannot delete " + path + ": " + result.error);
}

std::vector<std::pair<int, ZentraCenter::ConfigListener>>& ZentraCenter::Listeners() {
    static std::vector<std::pair<int, ConfigListener>> listeners;
    return listeners;
}

void ZentraCenter::NotifyConfig() {
    // A snapshot: a subscriber may subscribe or leave while it is told.
    auto listeners = Listeners();
    const JObject config = ServerConfig();
    // Walking the copy means that a listener removed during this round is still called in it, and
    // one added during it waits for the next.
    for (auto& entry : listeners) {
        auto& listener = entry.second;  // not a structured binding: clang 14 cannot capture one
        engine::World::Guard("ZentraCenter.OnConfigInited", "", [&] { listener(config); });
    }
}

bool ZentraCenter::EnsureStarted() {
    const std::string& dir = engine::Files::dataPath();
    // The directory is compared as well as the flag, so the stored state is read once per
    // directory and again after a switch.
    if (started_ && startedDir_ == dir) return false;
    if (started_) {
        // Another data directory (another player's files): nothing of the old one carries over.
        hbInterval = 0;
        isValid = false;
        sessionID.reset();
        sessionStart = 0;
        isSendingLog = false;
        pendingList = JArray();
    }
    // Both are set before the reading starts, so a nested call made while it runs would return at
    // once instead of reading again.
    started_ = true;
    startedDir_ = dir;
    ReadStoredState();
    return true;
}

// Also runs on every resume, with the AppConfig already held. EnsureStarted must come before
// CheckSession, whose close and open events need curLogFile and logList to be loaded.
void ZentraCenter::Init(std::shared_ptr<ZentraConfig> config) {
    EnsureStarted();
    AppConfig = std::move(config);
    CheckSession();
    // A live component is reused, so repeated calls do not stack up timers; a new one is made only
    // when the old one is gone or on its way out.
    if (!gComponent.Get() || gComponent.Get()->IsDestroying()) {
        engine::GameObject* go = engine::GameObject::Create("ZentraCenter");
        engine::DontDestroyOnLoad(go);
        gComponent = engine::Ref<ZentraCenter>(go->AddComponent<ZentraCenter>());
    }
    NotifyConfig();
}

void ZentraCenter::ReadStoredState() {
    for (const char* dir : {PATH_ZNTRA, PATH_ZNTRA_EVENT}) {
        engine::FileResult made = engine::Files::CreateDirectories(PathOf(dir));
        if (!made)
            engine::Debug::LogError(std::string(kTag) + "cannot make " + PathOf(dir) + ": " + made.error);
    }
    // A write cut short by a kill leaves its temporary beside the file; nothing else ever removes it.
    for (const char* dir : {PATH_ZNTRA, PATH_ZNTRA_EVENT})
        for (const engine::DirectoryEntry& entry : engine::Files::List(PathOf(dir)))
            if (!entry.isDirectory && entry.name.find(".tmp-") != std::string::npos)
                DeleteFile(PathOf(std::string(dir) + "/" + entry.name));
    // Must run before the reads below: it may write the param and config files they load, and an
    // event file that StartEventLog then finds.
    UpgradePrefs();
    if (auto text = engine::Files::ReadAllText(PathOf(PATH_PARAM))) {
        JObject param = JObject::OptParse(*text);
        hbInterval = param["hbInterval"].OptInt(0);
        isValid = param["isValid"].OptBool(false);
    }
    auto text = engine::Files::ReadAllText(PathOf(PATH_CONFIG));
    ServerConfig() = text ? JObject::OptParse(*text) : JObject();
    StartEventLog();
}

// Turns each answer into one of four outcomes: netErr for a transport failure, err with
// formatError set for text that is no JSON object, err alone for a server error, or neither with
// the reply's "P" in ret.
void ZentraCenter::RequestRaw(const std::string& a, const JObject& p, RawCallback cb) {
    // Every outcome goes through this wrapper, so an empty callback is allowed and an exception
    // from a callback is logged with the action's name instead of reaching the transport.
    auto deliver = [a, cb = std::move(cb)](const std::optional<std::string>& netErr,
                                           const std::optional<std::string>& err, const JToken& ret,
                                           bool formatError) {
        if (!cb) return;
        try {
            cb(netErr, err, ret, formatError);
        } catch (const std::exception& e) {
            engine::Debug::LogException(std::string(kTag) + a, e);
        } catch (...) {
            engine::Debug::LogException(std::string(kTag) + a + ": unknown exception");
        }
    };
    if (BASE_URL.empty()) {
        // Never inside the call: callers may still be setting up what the callback reads.
        engine::World::Current().Post(
            [deliver] { deliver(std::string(kNoAddressError), std::nullopt, JToken(), false); });
        return;
    }
    JObject body{{"P", p == nullptr ? JToken(JNull()) : JToken(p)}};
    std::string compressed = RawDeflate::Compress(body.ToString());
    Answer answer = [deliver](const std::optional<std::string>& error, const std::string& text) {
        if (error) {
            deliver(*error, std::nullopt, JToken(), false);
            return;
        }
        // The null default sets unreadable text apart from a valid empty object: "{}" is not null,
        // so it counts as a success without a "P".
        JObject reply = JObject::OptParse(text, JObject(nullptr));
        if (reply == nullptr) {
            deliver(std::nullopt, std::string(kFormatError), JToken(), true);
            return;
        }
        JToken e = reply["E"];
        // Only a string "E" is an error. A null, a number or a missing member falls through to
        // success.
        if (e.IsString()) {
            deliver(std::nullopt, e.AsString(), JToken(), false);
            return;
        }
        deliver(std::nullopt, std::nullopt, reply["P"], false);
    };
    const std::string url = BASE_URL + ApiPath(a);
    if (transport_) {
        transport_(url, compressed, std::move(answer));
        return;
    }
    Tessel::Http::HttpManager::Post(
        url, std::move(compressed), "application/json", {{"Content-Encoding", "deflate"}},
        [answer](const std::optional<std::string>& error, const engine::WebRequest::Ptr& www) {
            // On an error the response object is not touched; the text is passed on empty.
            answer(error, error ? std::string() : www->downloadHandler().text());
        },
        {}, kRequestTimeout);
}

void ZentraCenter::SetTransport(Transport transport) {
    transport_ = std::move(transport);
}

// Drops the formatError flag, so callers see an unreadable reply as an ordinary err holding
// kFormatError.
void ZentraCenter::RequestAPI(const std::string& a, const JObject& p, ApiCallback cb) {
    RequestRaw(a, p,
               [cb = std::move(cb)](const std::optional<std::string>& netErr,
                                    const std::optional<std::string>& err, const JToken& ret, bool) {
                   if (cb) cb(netErr, err, ret);
               });
}

JObject ZentraCenter::CommonFields() {
    // Without app data the three app members stay present as null, so the object keeps its shape;
    // the uid comes from CurUid either way.
    if (!AppConfig)
        return JObject{
            {"appId", JNull()}, {"pkgType", JNull()}, {"udid", JNull()}, {"uid", TextOrNull(CurUid)}};
    return JObject{{"appId", AppConfig->AppID()},
                   {"pkgType", AppConfig->PkgType()},
                   {"udid", AppConfig->UDID()},
                   {"uid", TextOrNull(CurUid)}};
}

void ZentraCenter::CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> cb) {
    (void)uid;
    JObject p = CommonFields();
    p.Remove("pkgType");
    RequestAPI("Feedback.RedPoint", p,
               [cb = std::move(cb)](const std::optional<std::string>& netErr,
                                    const std::optional<std::string>& err, const JToken& ret) {
                   // Only a JSON true counts; errors, a missing "P" or a number such as 1 all give
                   // false.
                   const bool red = !netErr && !err && ret.IsBool() && ret.AsBool();
                   if (cb) cb(red);
               });
}

JObject ZentraCenter::Config() {
    return ServerConfig();
}

int ZentraCenter::SubscribeConfigInited(ConfigListener listener) {
    Listeners().emplace_back(++gNextToken, std::move(listener));
    return gNextToken;
}

void ZentraCenter::UnsubscribeConfigInited(int token) {
    auto& list = Listeners();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->first == token) {
            // Returns straight after erasing, since the erase invalidates the iterator. An unknown
            // token changes nothing.
            list.erase(it);
            return;
        }
}

void ZentraCenter::SaveParam() {
    JObject param{{"hbInterval", hbInterval}};
    // The flag is written only when true; ReadStoredState reads a missing member as false.
    if (isValid) param.Add("isValid", true);
    WriteFile(PathOf(PATH_PARAM), param.ToString());
}

void ZentraCenter::ApplyServerReply(const JObject& ret) {
    // A reply without "hbTime" counts as 0, which turns the heartbeat off: with 60 stored, such a
    // reply saves 0. An unchanged value causes no write.
    const int hb = ret["hbTime"].OptInt(0);
    if (hb != hbInterval) {
        hbInterval = hb;
        SaveParam();
    }
    JToken config = ret["config"];
    // A reply without a config object keeps the configuration already held, in memory and on disk.
    // Subscribers are told below in either case.
    if (config.IsObject()) {
        ServerConfig() = config.AsObject();
        WriteFile(PathOf(PATH_CONFIG), config.ToString());
    }
    NotifyConfig();
}

std::string ZentraCenter::CheckUpdateURL() {
    return BASE_URL.empty() ? std::string() : BASE_URL + "/api/update/check";
}

std::string ZentraCenter::FeedBackURL() {
    using engine::WebRequest;
    if (BASE_URL.empty()) return {};
    if (!AppConfig) return BASE_URL + "/feedback?uid=" + WebRequest::EscapeURL(CurUid);
    return BASE_URL + "/feedback?appId=" + WebRequest::EscapeURL(AppConfig->AppID()) +
           "&udid=" + WebRequest::EscapeURL(AppConfig->UDID()) + "&uid=" + WebRequest::EscapeURL(CurUid);
}

void ZentraCenter::Describe(engine::Reflect<ZentraCenter>& r) {
    r.Base<engine::Behaviour>();
}

// Clears memory only: the files stay on disk, and with started_ false the next EnsureStarted reads
// them again.
void ZentraCenter::Reset() {
    BASE_URL.clear();
    AppConfig.reset();
    CurUid.clear();
    hbInterval = 0;
    isValid = false;
    sessionID.reset();
    sessionStart = 0;
    isSendingLog = false;
    logList = JArray();
    curLogFile.clear();
    pendingList = JArray();
    started_ = false;
    startedDir_.clear();
    transport_ = nullptr;
    // The component can be destroyed only while a world exists; otherwise just the reference is
    // dropped.
    if (ZentraCenter* component = gComponent.Get(); component && engine::World::HasCurrent())
        engine::DestroyImmediate(component->gameObject());
    gComponent.Reset();
    ServerConfig() = JObject();
    Listeners().clear();
}

}  // namespace GameClient
