#include "client/bridge/DesktopHost.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/bridge/NativeModule.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Device.h"
#include "framework/localisation/LanguageEnum.h"
#include "framework/localisation/Localization.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

namespace GameClient {

namespace {

constexpr const char* kTag = "[DesktopHost] ";
constexpr const char* kSettingsFile = DesktopHost::kSettingsFile;
// The settings file is a handful of members; anything larger is not ours.
constexpr std::uintmax_t kMaxSettingsBytes = 1 << 20;

std::string Text(const std::vector<HostArg>& args, size_t i) {
    if (i < args.size())
        if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
    return {};
}

std::string Choice(const JObject& json, const char* key, std::initializer_list<const char*> allowed,
                   const std::string& def) {
    JToken node = json[key];
    if (!node.IsValid()) return def;
    std::string value = node.GetString().value_or("");
    for (const char* a : allowed)
        if (value == a) return value;
    engine::Debug::LogWarning(std::string(kTag) + kSettingsFile + ": \"" + key +
                              "\" is not one of its choices; " + def + " it is");
    return def;
}

bool Flag(const JObject& json, const char* key, bool def) {
    JToken node = json[key];
    if (!node.IsValid()) return def;
    if (auto b = node.GetBool()) return *b;
    engine::Debug::LogWarning(std::string(kTag) + kSettingsFile + ": \"" + key + "\" is not true or false");
    return def;
}

JObject Object(const JObject& json, const char* key) {
    JToken node = json[key];
    if (node.IsObject()) return node.AsObject().Copy();
    if (node.IsValid())
        engine::Debug::LogWarning(std::string(kTag) + kSettingsFile + ": \"" + key + "\" is not an object");
    return JObject();
}

}  // namespace

DesktopHost::Settings DesktopHost::Settings::Read(const JObject& json) {
    Settings s;
    if (json == nullptr) return s;
    s.config = Object(json, "config");
    s.video = Choice(json, "video", {"watch", "skip", "none"}, s.video);
    s.purchase = Choice(json, "purchase", {"buy", "refuse"}, s.purchase);
    s.sns = Flag(json, "sns", s.sns);
    s.subscription = Flag(json, "subscription", s.subscription);
    s.prices = Object(json, "prices");
    return s;
}

DesktopHost::DesktopHost() = default;

void DesktopHost::SetSettings(Settings settings) {
    settings_ = std::move(settings);
    settingsFromTest_ = true;
}

void DesktopHost::ReadSettingsFile() {
    if (settingsFromTest_) return;
    namespace fs = std::filesystem;
    const fs::path path = fs::path(engine::Application::persistentDataPath()) / kSettingsFile;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        settings_ = Settings();
        return;
    }
    if (fs::file_size(path, ec) > kMaxSettingsBytes || ec) {
        engine::Debug::LogWarning(std::string(kTag) + kSettingsFile + " is too large; its defaults are used");
        settings_ = Settings();
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    JObject json = JObject::OptParse(text.str(), JObject(nullptr));
    if (json == nullptr)
        engine::Debug::LogWarning(std::string(kTag) + kSettingsFile +
                                  " is not a JSON object; its defaults are used");
    settings_ = Settings::Read(json);
}

void DesktopHost::Script(const std::string& function, Reply reply) {
    scripts_[function].push_back(std::move(reply));
}

void DesktopHost::Emit(const std::string& evt, const std::string& content) {
    if (proxy_) proxy_->onEvent(evt, content);
}

std::string DesktopHost::getFunc(int number) {
    for (const auto& [name, n] : NativeModule::funcIdMap())
        if (n == number) return hidden_.count(name) ? std::string() : name;
    return {};
}

void DesktopHost::Answer(const std::string& function, const std::vector<HostArg>& args, size_t index,
                         const std::string& content) {
    if (!proxy_ || index >= args.size()) return;
    const auto* id = std::get_if<int32_t>(&args[index]);
    if (!id || *id <= 0) return;  // -1: the caller wants no answer
    Reply reply;
    if (auto it = scripts_.find(function); it != scripts_.end() && !it->second.empty()) {
        reply = std::move(it->second.front());
        it->second.pop_front();
    }
    if (reply.silent) return;
    const std::string& text = reply.content ? *reply.content : content;
    for (int i = 0; i < reply.copies; ++i) {
        if (reply.delayFrames > 0)
            pending_.push_back({reply.delayFrames, *id, text});
        else
            proxy_->onCallback(*id, text);
    }
}

void DesktopHost::Tick() {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pending& p : due)
        if (proxy_) proxy_->onCallback(p.id, p.content);
}

std::string DesktopHost::Call(const std::string& method, const std::vector<HostArg>& args) {
    calls.push_back(method);
    record.push_back({method, args});
    return Respond(method, args);
}

std::string DesktopHost::Respond(const std::string& name, const std::vector<HostArg>& args) {
    const Settings& s = settings_;
    if (name == "ins") return kPkgType;
    // A test may script the result of a function that answers at once.
    for (const char* direct :
         {"getChannelName", "getPkgType", "getDeviceID", "getDeviceInfo", "isVideoAdsReady"})
        if (name == direct)
            if (auto it = scripts_.find(name); it != scripts_.end() && !it->second.empty()) {
                Reply reply = std::move(it->second.front());
                it->second.pop_front();
                return reply.content.value_or("");
            }
    if (name == "init") {
        ReadSettingsFile();
        Answer(name, args, 0,
               JObject{{"Config", settings_.config}, {"LoginData", JToken(static_cast<const char*>(nullptr))}}
                   .ToString());
    } else if (name == "getPkgType" || name == "getChannelName") {
        return kPkgType;
    } else if (name == "getDeviceID") {
        return engine::Device::deviceUniqueIdentifier();
    } else if (name == "getDeviceInfo") {
        return JObject{
            {"os", "linux"},
            {"model", kPkgType},
            {"screen",
             std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height())},
            {"lang", Tessel::Localization::LanguageName(Tessel::Localization::Localization::SystemLang())}}
            .ToString();
    } else if (name == "login") {
        Answer(name, args, 1,
               JObject{{"type", kPkgType}, {"openid", NativeModule::GetDeviceID()}}.ToString());
    } else if (name == "reportEvent") {
        ReportedEvent e{Text(args, 0), {}};
        if (args.size() > 1)
            if (const auto* map = std::get_if<HostMap>(&args[1])) e.params = *map;
        events.push_back(std::move(e));
    } else if (name == "isVideoAdsReady") {
        return s.video == "none" ? "false" : "true";
    } else if (name == "showVideoAds") {
        // (placement, start, finish); without a video nothing starts and nothing was watched.
        if (s.video != "none") Answer(name, args, 1, "{}");
        Answer(name, args, 2, JObject{{"Status", s.video == "watch"}}.ToString());
    } else if (name == "showInterAds") {
        if (s.video != "none") {
            Answer(name, args, 1, "{}");
            Answer(name, args, 2, "{}");
        }
    } else if (name == "showBannerAds") {
        bannerShown = true;
        bannerPlacement = Text(args, 0);
    } else if (name == "hideBannerAds") {
        bannerShown = false;
    } else if (name == "order" || name == "restore") {
        // Bought: the order comes back with its status; refused: no JSON object, read as no answer.
        JObject answer = JObject::OptParse(Text(args, 0)).Copy();
        answer.Set("Status", true);
        Answer(name, args, 1, s.purchase == "buy" ? answer.ToString() : std::string());
    } else if (name == "checkSubscription") {
        Answer(name, args, 1, JObject{{"IsAvailable", s.subscription}}.ToString());
    } else if (name == "connectSNS") {
        Answer(name, args, 1, JObject{{"Status", s.sns}}.ToString());
    } else if (name == "cameraScan" || name == "savePhoto") {
        Answer(name, args, 0, "{\"Status\":false}");
    } else if (name == "checkCloudArchive" || name == "uploadCloudArchive" ||
               name == "downloadCloudArchive") {
        Answer(name, args, 1, "{\"Status\":false}");
    } else if (name == "updatePrice") {
        Emit("IAP.Update", s.prices.ToString());
    } else if (name == "localNotification") {
        engine::Debug::Log(std::string(kTag) + "notification \"" + Text(args, 0) + "\": " + Text(args, 1));
    } else if (name == "quit") {
        engine::Application::Quit();
    } else if (name == "openWebView") {
        engine::Device::OpenURL(Text(args, 0));
    }
    return {};
}

JArray DesktopHost::ToJson(const HostCall& call) {
    JArray out;
    out.Add(call.name);
    for (const HostArg& arg : call.args) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    out.Add(JToken(static_cast<const char*>(nullptr)));
                } else if constexpr (std::is_same_v<T, HostMap>) {
                    JObject map;
                    for (const auto& entry : v)  // no structured binding: clang 14 cannot capture one
                        std::visit([&](const auto& x) { map.Set(entry.first, JToken(x)); }, entry.second);
                    out.Add(map);
                } else if constexpr (std::is_same_v<T, HostBytes>) {
                    out.Add(static_cast<int32_t>(v.size()));
                } else {
                    out.Add(JToken(v));
                }
            },
            arg);
    }
    return out;
}

}  // namespace GameClient
