/*
 * Answers the game's host calls inside the process, standing in for a phone. Call logs the request
 * and hands it to Respond, which returns a direct result or answers a callback id through Send;
 * there the scripts of a test can replace, delay, repeat or swallow the answer. Delayed answers
 * wait in pending_ until Tick sends them, and Tick also fires notifications. Adverts and purchases
 * that need a player go to DesktopPanels, whose callbacks hold only a weak pointer to the host and
 * so need it to be owned by a shared_ptr.
 */
#include "client/bridge/DesktopHost.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/bridge/DesktopPanels.h"
#include "client/bridge/NativeModule.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "framework/json/NumberText.h"
#include "framework/localisation/LanguageEnum.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedUtil.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using Tessel::Data::Json::NumberText;
using Tessel::Localization::LanguageEnum;
using Tessel::Localization::LocalizedUtil;

namespace GameClient {

namespace {

constexpr const char* kTag = "[DesktopHost] ";
constexpr const char* kSettingsFile = DesktopHost::kSettingsFile;
// The settings file is a handful of members; anything larger is not ours.
constexpr std::uintmax_t kMaxSettingsBytes = 1 << 20;
constexpr int64_t kDayMs = 24 * 3600 * 1000;

/// The placeholder advert that a show or hide function (prefix `verb`) names, or null.
const char* PlaceholderKind(const std::string& name, const char* verb) {
    // With `verb` "show", "showFloatAds" gives "Float". The result points to a string literal, so
    // callers may keep it, and it doubles as the name of the placeholder object in DesktopPanels.
    for (const char* kind : {"Native", "Float", "Box"})
        if (name == std::string(verb) + kind + "Ads") return kind;
    return nullptr;
}

std::string Text(const std::vector<HostArg>& args, size_t i) {
    if (i < args.size())
        if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
    return {};
}

// An absent key takes `def` silently; a value outside `allowed` takes it with a warning. A node
// that is not a string becomes "" first and so ends in the warning as well.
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

// The result is an empty object, never null, for an absent or wrong member, so lookups such as the
// one in PriceText need no null check.
JObject Object(const JObject& json, const char* key) {
    JToken node = json[key];
    if (node.IsObject()) return node.AsObject().Copy();
    if (node.IsValid())
        engine::Debug::LogWarning(std::string(kTag) + kSettingsFile + ": \"" + key + "\" is not an object");
    return JObject();
}

}  // namespace

// Each fallback is the member's current value, so the defaults stand in one place, the
// initialisers of Settings. With {"video": "skip", "purchase": "maybe"} the video is "skip",
// purchase stays "ask" with a warning and the rest keep their defaults silently.
DesktopHost::Settings DesktopHost::Settings::Read(const JObject& json) {
    Settings s;
    if (json == nullptr) return s;
    s.config = Object(json, "config");
    s.video = Choice(json, "video", {"watch", "skip", "none"}, s.video);
    s.purchase = Choice(json, "purchase", {"ask", "buy", "refuse"}, s.purchase);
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
    // A missing file is an ordinary case and gives the defaults without a warning. Assigning them
    // also clears what an earlier "init" read.
    if (!fs::is_regular_file(path, ec)) {
        settings_ = Settings();
        return;
    }
    // The size is checked before any text is read. file_size returns the largest uintmax_t on
    // failure, so an error lands in this branch too, with `ec` tested besides.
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

// Looks the number up backwards in the name-to-number map. An unknown number and a function hidden
// by a test both come out as an empty name.
std::string DesktopHost::getFunc(int number) {
    for (const auto& [name, n] : NativeModule::funcIdMap())
        if (n == number) return hidden_.count(name) ? std::string() : name;
    return {};
}

// Only an int32_t argument counts as an id. A missing argument or another type gives 0, which Send
// treats as a caller that wants no answer.
int DesktopHost::CallbackId(const std::vector<HostArg>& args, size_t index) {
    if (index >= args.size()) return 0;
    const auto* id = std::get_if<int32_t>(&args[index]);
    return id ? *id : 0;
}

void DesktopHost::Answer(const std::string& function, const std::vector<HostArg>& args, size_t index,
                         const std::string& content) {
    Send(function, CallbackId(args, index), content);
}

// Takes one scripted reply per answer, not per call. A watched "showVideoAds" with both callbacks
// set sends twice under the same name, so its first scripted reply shapes the start and the second
// the finish. A call without a callback id leaves the script untouched.
void DesktopHost::Send(const std::string& function, int id, const std::string& content) {
    if (!proxy_ || id <= 0) return;  // -1: the caller wants no answer
    Reply reply;
    if (auto it = scripts_.find(function); it != scripts_.end() && !it->second.empty()) {
        reply = std::move(it->second.front());
        it->second.pop_front();
    }
    if (reply.silent) return;
    const std::string& text = reply.content ? *reply.content : content;
    // With delayFrames 2 and copies 2, both copies go out on the second Tick from now; with
    // delayFrames 0 they go out before Send returns.
    for (int i = 0; i < reply.copies; ++i) {
        if (reply.delayFrames > 0)
            pending_.push_back({reply.delayFrames, id, text});
        else
            proxy_->onCallback(id, text);
    }
}

void DesktopHost::Tick() {
    // Due answers leave pending_ before any is sent, because a receiver may call the host again
    // and Send then appends to pending_, which would invalidate the iterator.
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
    // Notifications come due on the game's clock; a daily one comes back a day later.
    const int64_t now = engine::Time::UnixMilliseconds();
    std::vector<Notification> fired;
    for (auto it = notifications.begin(); it != notifications.end();) {
        if (it->fireMs <= now) {
            fired.push_back(*it);
            if (it->repeatDay) {
                while (it->fireMs <= now) it->fireMs += kDayMs;
                ++it;
            } else {
                it = notifications.erase(it);
            }
        } else {
            ++it;
        }
    }
    for (const Notification& n : fired) engine::Debug::Log(NotificationLine(n));
}

std::string DesktopHost::NotificationLine(const Notification& n) {
    return "[Notification] " + n.title + ": " + n.message;
}

std::string DesktopHost::Call(const std::string& method, const std::vector<HostArg>& args) {
    // Recorded before the answer, so a name that Respond has no branch for still shows up.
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
                // Only the content of a scripted reply counts here. There is no callback to delay,
                // silence or repeat, and a reply without content returns empty text instead of the
                // usual result.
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
        if (s.video == "watch")
            PlayAdvert(name, true, CallbackId(args, 2));
        else
            Answer(name, args, 2, JObject{{"Status", false}}.ToString());
    } else if (name == "showInterAds") {
        // Unlike a video, "none" answers neither callback of an interstitial. "skip" answers both
        // at once, and the finish carries no Status in any case.
        if (s.video != "none") Answer(name, args, 1, "{}");
        if (s.video == "watch")
            PlayAdvert(name, false, CallbackId(args, 2));
        else if (s.video == "skip")
            Answer(name, args, 2, "{}");
    } else if (name == "showBannerAds") {
        bannerShown = true;
        bannerPlacement = Text(args, 0);
        if (DesktopPanels* panels = DesktopPanels::Get()) panels->SetBanner(true, bannerPlacement);
    } else if (name == "hideBannerAds") {
        bannerShown = false;
        if (DesktopPanels* panels = DesktopPanels::Get()) panels->SetBanner(false, "");
    } else if (const char* kind = PlaceholderKind(name, "show")) {
        if (DesktopPanels* panels = DesktopPanels::Get()) panels->ShowPlaceholder(kind, Text(args, 1));
    } else if (const char* hidden = PlaceholderKind(name, "hide")) {
        if (DesktopPanels* panels = DesktopPanels::Get()) panels->HidePlaceholder(hidden);
    } else if (name == "order") {
        Purchase(Text(args, 0), CallbackId(args, 1));
    } else if (name == "restore") {
        Restore(Text(args, 0), CallbackId(args, 1));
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
        // Fire time and repeat are taken only from an int64_t and a bool. Without a time fireMs
        // stays 0, so the next Tick logs the notification.
        Notification n{Text(args, 0), Text(args, 1), 0, false};
        if (args.size() > 2)
            if (const auto* ms = std::get_if<int64_t>(&args[2])) n.fireMs = *ms;
        if (args.size() > 3)
            if (const auto* repeat = std::get_if<bool>(&args[3])) n.repeatDay = *repeat;
        notifications.push_back(std::move(n));
    } else if (name == "cleanNotification") {
        notifications.clear();
    } else if (name == "quit") {
        engine::Application::Quit();
    } else if (name == "openWebView") {
        engine::Device::OpenURL(Text(args, 0));
    }
    return {};
}

void DesktopHost::PlayAdvert(const std::string& function, bool video, int finishId) {
    // The panel can outlive this host, so the callback holds a weak pointer and drops the result
    // once the host is gone. A host not owned by a shared_ptr would get an empty pointer here and
    // never answer the finish.
    std::weak_ptr<DesktopHost> weak = weak_from_this();
    auto done = [weak, function, video, finishId](bool watched) {
        std::shared_ptr<DesktopHost> self = weak.lock();
        if (!self) return;
        self->Send(function, finishId, video ? JObject{{"Status", watched}}.ToString() : std::string("{}"));
    };
    DesktopPanels* panels = DesktopPanels::Get();
    if (!panels) {
        done(true);  // nowhere to show it: as if it had played
        return;
    }
    panels->ShowAdvert(LocalizedUtil::t(video ? "DesktopHost_Advert" : "DesktopHost_Inter"),
                       video ? kVideoSeconds : kInterSeconds, std::move(done));
}

std::string DesktopHost::PriceText(const JObject& payData) const {
    if (payData == nullptr) return {};
    // A price text set for this store id wins in any language. Only without one is the order's own
    // price formatted, in the currency that goes with the language; a missing price counts as 0.
    JToken storeID = payData["storeID"];
    if (auto id = storeID.GetString())
        if (auto text = settings_.prices[*id].GetString()) return *text;
    if (Tessel::Localization::Localization::Language() == LanguageEnum::zh)
        return "\xEF\xBF\xA5" + NumberText::Format(payData["cnPrice"].OptFloat(0));
    return "$" + NumberText::Format(payData["usPrice"].OptFloat(0));
}

void DesktopHost::Purchase(const std::string& payData, int id) {
    const std::string& choice = settings_.purchase;
    if (choice == "refuse") {
        Send("order", id, "");
        return;
    }
    // A null panel covers two cases: "buy", which never asks, and "ask" with no world to show the
    // dialog in. Both complete the purchase at once.
    DesktopPanels* panels = choice == "ask" ? DesktopPanels::Get() : nullptr;
    if (!panels) {
        Bought(payData, id);
        return;
    }
    // Parsed here only for what the dialog shows; Bought gets the original text and parses it
    // again. Unreadable pay data still opens the dialog, with empty name and price.
    JObject data = JObject::OptParse(payData, JObject(nullptr));
    std::weak_ptr<DesktopHost> weak = weak_from_this();
    panels->ShowPurchase(data == nullptr ? std::string() : data["name"].OptString(), PriceText(data),
                         [weak, payData, id](bool bought) {
                             std::shared_ptr<DesktopHost> self = weak.lock();
                             if (!self) return;
                             // Cancel: no JSON object, which the game reads as no answer.
                             if (bought)
                                 self->Bought(payData, id);
                             else
                                 self->Send("order", id, "");
                         });
}

void DesktopHost::Bought(const std::string& payData, int id) {
    JObject answer = JObject::OptParse(payData, JObject(nullptr));
    if (answer == nullptr) {
        Send("order", id, "");
        return;
    }
    answer = answer.Copy();
    // Set before the record is written, so the stored entry carries Status too and a restore can
    // send it back unchanged.
    answer.Set("Status", true);
    // A non-consumable is kept so that a later restore on this installation finds it.
    if (answer["type"].OptInt(0) == 1 && answer["id"].IsValid()) {
        // The whole record is read, changed and written back: a second purchase of id "7" replaces
        // its entry and keeps the others. A failed write is only logged, and the order is still
        // answered as bought.
        JObject record = ReadPurchases();
        record.Set(answer["id"].OptString(), answer);
        const auto path =
            (std::filesystem::path(engine::Application::persistentDataPath()) / kPurchasesFile).string();
        engine::FileResult written = engine::Files::WriteFileAtomic(path, record.ToString());
        if (!written.ok)
            engine::Debug::LogWarning(std::string(kTag) + kPurchasesFile +
                                      " was not written: " + written.error);
    }
    // Answered last, so a restore that the game sends on receiving this can find the purchase on
    // disk.
    Send("order", id, answer.ToString());
}

JObject DesktopHost::ReadPurchases() {
    const auto path =
        (std::filesystem::path(engine::Application::persistentDataPath()) / kPurchasesFile).string();
    std::string error;
    std::optional<std::string> text = engine::Files::ReadInputFile(path, &error, kMaxSettingsBytes);
    JObject record = text ? JObject::OptParse(*text, JObject(nullptr)) : JObject(nullptr);
    return record == nullptr ? JObject() : record.Copy();
}

void DesktopHost::Restore(const std::string& info, int id) {
    JObject asked = JObject::OptParse(info, JObject(nullptr));
    JObject record = ReadPurchases();
    // Unreadable `info` gives an invalid token, which like an unknown id is answered with empty
    // text, the same answer as for a cancelled order.
    JToken found = asked == nullptr ? JToken() : record[asked["id"].OptString()];
    Send("restore", id, found.IsObject() ? found.ToString() : std::string());
}

// A call of "login" with arguments "x" and 12 becomes ["login","x",12]. An empty argument is
// written as null, so that the later ones keep their position.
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
