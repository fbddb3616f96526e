/*
 * Turns wrapper calls into host calls: a callback is first exchanged for an id by Wrap, then Call
 * connects the host if needed, resolves the name through the table and passes the arguments on.
 * The host, its connected flag and the device id cache are process-wide statics, while the
 * callback registry belongs to one module and is replaced by Init. So the host should be set
 * before Init, and events registered after it. Text answers come straight back from Call; later
 * ones arrive through AndroidDelegate, to which Init attaches the registry.
 */
#include "client/bridge/NativeModule.h"

#include <algorithm>
#include <stdexcept>

#include "client/Client.h"
#include "client/bridge/AndroidDelegate.h"
#include "client/bridge/DesktopHost.h"
#include "client/services/QRCodeDialog.h"
#include "engine/core/Application.h"
#include "engine/platform/Device.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/data/Defines.h"

namespace GameClient {

namespace {

// The flag belongs to the host beside it: whoever replaces the host must clear it, or the new one
// would never get "ins".
struct HostState {
    std::shared_ptr<IHost> host = std::make_shared<DesktopHost>();
    bool connected = false;
};

HostState& State() {
    static HostState state;
    return state;
}

// The id chosen for a data directory, kept while that directory is the one in use.
struct DeviceIdCache {
    std::string dataPath;
    std::string id;
};
DeviceIdCache& DeviceIds() {
    static DeviceIdCache cache;
    return cache;
}

constexpr const char* kZeroId = "00000000-0000-0000-0000-000000000000";

// An absent object is sent as "{}", so the host gets the text of an object in either case.
std::string Json(const Tessel::Data::Json::JObject& o) {
    return o != nullptr ? o.ToString() : std::string("{}");
}

}  // namespace

// ---- the table and the host ---------------------------------------------------------------------------

const std::map<std::string, int>& NativeModule::funcIdMap() {
    // The numbers are the contract with IHost::getFunc: renumbering an entry makes the host name a
    // different method for it.
    static const std::map<std::string, int> table = {
        {"ins", 0},
        {"setCallback", 1},
        {"reportEvent", 2},
        {"getChannelName", 3},
        {"getPkgType", 4},
        {"getDeviceID", 5},
        {"getDeviceInfo", 6},
        {"init", 10},
        {"login", 11},
        {"logout", 12},
        {"order", 13},
        {"restore", 14},
        {"openUserCenter", 15},
        {"quit", 16},
        {"openWebView", 17},
        {"review", 18},
        {"moreGame", 19},
        {"initAds", 20},
        {"isVideoAdsReady", 21},
        {"showVideoAds", 22},
        {"showInterAds", 23},
        {"showBannerAds", 24},
        {"hideBannerAds", 25},
        {"showNativeAds", 26},
        {"hideNativeAds", 27},
        {"showFloatAds", 28},
        {"hideFloatAds", 29},
        {"initLeaderboard", 30},
        {"showLeaderboard", 31},
        {"reportLeaderboard", 32},
        {"share", 33},
        {"vibrator", 34},
        {"connectSNS", 35},
        {"localNotification", 36},
        {"cleanNotification", 37},
        {"updatePrice", 38},
        {"home", 39},
        {"checkSubscription", 40},
        {"showBoxAds", 41},
        {"hideBoxAds", 42},
        {"cameraScan", 43},
        {"savePhoto", 44},
        {"checkCloudArchive", 45},
        {"uploadCloudArchive", 46},
        {"downloadCloudArchive", 47},
    };
    return table;
}

// Resolves in two steps, for example "login" to 11 and 11 to whatever method name the host gives.
// Nothing is cached, so a replaced host is asked afresh.
std::string NativeModule::getFunc(const std::string& name) {
    auto it = funcIdMap().find(name);
    if (it == funcIdMap().end()) throw std::runtime_error("NativeFunc " + name + " not found in dict");
    std::string method = Host().getFunc(it->second);
    if (method.empty()) throw std::runtime_error("NativeFunc " + name + " not found");
    return method;
}

IHost& NativeModule::Host() {
    return *State().host;
}

// The old host is released here unless someone else shares it, so don't keep a reference from
// Host() across this call. The callback proxy is not handed over here; Init does that.
void NativeModule::SetHost(std::shared_ptr<IHost> host) {
    State().host = host ? std::move(host) : std::make_shared<DesktopHost>();
    State().connected = false;
}

void NativeModule::GetJavaIns() {
    if (State().connected) return;
    // Set before the call, so that a bridge call made by the host while it handles "ins" does not
    // connect a second time.
    State().connected = true;
    Host().Call(getFunc("ins"), {});
}

std::string NativeModule::Call(const std::string& name, const std::vector<HostArg>& args) {
    GetJavaIns();
    return Host().Call(getFunc(name), args);
}

// ---- the module ---------------------------------------------------------------------------------------

NativeModule::NativeModule() = default;

NativeModule::~NativeModule() {
    AndroidDelegate::Instance().Detach(nativeDelegate_.get());
}

void NativeModule::Init(std::function<void()> cb) {
    // Starts with an empty registry: handlers registered and callbacks wrapped before Init stay
    // behind in the old one.
    nativeDelegate_ = std::make_shared<NativeDelegate>();
    // Registered before the host learns of the proxy, so an early configuration event already
    // finds its handler. The client is looked up when the event runs, since there may be none by
    // then.
    RegisterEvent(Defines::ConfigUpdateEvent, [](const JObject& content) {
        if (Client* c = Client::Ins()) c->Config().UpdateThirdConfig(content);
    });
    // Gives the proxy a way to put work on the client's next frame; with no client the work is
    // dropped.
    AndroidDelegate::Instance().Attach(nativeDelegate_, [](std::function<void()> fn) {
        if (Client* c = Client::Ins()) c->RunNextFrame(std::move(fn));
    });
    GetJavaIns();
    Host().SetCallback(&AndroidDelegate::Instance());
    Call("setCallback", {});
    int id = Wrap([cb = std::move(cb)](const JObject& answer) {
        // An answer that is no JSON object still boots: an empty configuration and no login data.
        if (Client* c = Client::Ins()) {
            const bool present = answer != nullptr;
            c->Config().UpdateNativeConfig(present ? answer["Config"].OptObject() : JObject());
            c->Login().LoginData = present ? answer["LoginData"].GetObject() : JObject(nullptr);
        }
        // Runs after the configuration and login data are stored, so the continuation can read
        // both. It runs even when there is no client to store them in.
        if (cb) cb();
    });
    // Comes last because the host may answer from another thread at once; the registry, the proxy
    // and the wrapped callback must all be in place.
    Call("init", {id});
}

void NativeModule::Destroy() {
    AndroidDelegate::Instance().Detach(nativeDelegate_.get());
}

// ---- wrappers -----------------------------------------------------------------------------------------

void NativeModule::ReportEvent(const std::string& actionId, const HostMap& parameters) {
    Call("reportEvent", {actionId, parameters});
}

std::string NativeModule::GetChannelName() {
    return Call("getChannelName", {});
}

std::string NativeModule::GetPkgType() {
    return Call("getPkgType", {});
}

NativeModule::JObject NativeModule::GetDeviceInfo() {
    return JObject::OptParse(Call("getDeviceInfo", {}));
}

void NativeModule::Login(const JObject& ext, Callback cb) {
    // Wrapped before the call, so the id is known however early the answer comes. Without a
    // callback the host still gets the argument, as -1. The other wrappers with a callback keep
    // the same order.
    int id = Wrap(std::move(cb));
    Call("login", {Json(ext), id});
}

void NativeModule::Logout() {
    Call("logout", {});
}

void NativeModule::Order(const JObject& info, Callback cb) {
    int id = Wrap(std::move(cb));
    Call("order", {Json(info), id});
}

void NativeModule::Restore(const JObject& info, Callback cb) {
    int id = Wrap(std::move(cb));
    Call("restore", {Json(info), id});
}

void NativeModule::OpenUserCenter() {
    Call("openUserCenter", {});
}

void NativeModule::Quit() {
    Call("quit", {});
}

void NativeModule::OpenNativeView(const std::string& url) {
    Client* c = Client::Ins();
    // Without a client the TV mode is unknown and the host's web view is used.
    if (c && c->Config().TVMode) {
        QRCodeDialog::Show(url);
        return;
    }
    Call("openWebView", {url});
}

void NativeModule::Review() {
    Call("review", {});
}

void NativeModule::MoreGame() {
    Call("moreGame", {});
}

void NativeModule::InitAds() {
    Call("initAds", {});
}

bool NativeModule::IsVideoAdsReady(const std::string& placement) {
    // Only the exact text "true" counts; "True", "1" or an empty answer reads as not ready.
    return Call("isVideoAdsReady", {placement}) == "true";
}

void NativeModule::ShowVideoAds(const std::string& placement, Callback start, Callback finish) {
    // Both callbacks are one-shot, so each showing takes fresh ids. If the last id was 7, the host
    // gets 8 and 9; with no start callback it gets -1 and 8.
    int startId = Wrap(std::move(start));
    int finishId = Wrap(std::move(finish));
    Call("showVideoAds", {placement, startId, finishId});
}

void NativeModule::ShowInterAds(const std::string& placement, Callback start, Callback finish) {
    int startId = Wrap(std::move(start));
    int finishId = Wrap(std::move(finish));
    Call("showInterAds", {placement, startId, finishId});
}

void NativeModule::ShowBannerAds(const std::string& placement) {
    Call("showBannerAds", {placement});
}

void NativeModule::HideBannerAds() {
    Call("hideBannerAds", {});
}

void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) {
    Call("showNativeAds", {placement, info});
}

void NativeModule::HideNativeAds() {
    Call("hideNativeAds", {});
}

void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) {
    Call("showFloatAds", {placement, info});
}

void NativeModule::HideFloatAds() {
    Call("hideFloatAds", {});
}

void NativeModule::InitLeaderboard() {
    Call("initLeaderboard", {});
}

void NativeModule::ShowLeaderboard(const std::string& id) {
    Call("showLeaderboard", {id});
}

void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
    Call("reportLeaderboard", {id, score});
}

void NativeModule::Share(const std::string& text, const std::string& imagePath, const std::string& url) {
    Call("share", {text, imagePath, url});
}

void NativeModule::Vibrator(int duration, int amplitude) {
    Call("vibrator", {duration, amplitude});
}

void NativeModule::ConnectSNS(const std::string& snsName, Callback cb) {
    int id = Wrap(std::move(cb));
    Call("connectSNS", {snsName, id});
}

void NativeModule::LocalNotification(const std::string& title, const std::string& message, int64_t time,
                                     bool isRepeatDay) {
    // The argument types matter: HostArg keeps int64_t, int32_t and bool apart, and Unix
    // milliseconds do not fit in 32 bits.
    Call("localNotification", {title, message, time, isRepeatDay});
}

void NativeModule::CleanNotification() {
    Call("cleanNotification", {});
}

void NativeModule::UpdatePrice(const JObject& info) {
    Call("updatePrice", {Json(info)});
}

void NativeModule::Home() {
    Call("home", {});
}

void NativeModule::CheckSubscription(const JObject& info, Callback cb) {
    int id = Wrap(std::move(cb));
    Call("checkSubscription", {Json(info), id});
}

void NativeModule::ShowBoxAds(const std::string& placement, const std::string& info) {
    Call("showBoxAds", {placement, info});
}

void NativeModule::HideBoxAds() {
    Call("hideBoxAds", {});
}

void NativeModule::CameraScan(Callback cb) {
    int id = Wrap(std::move(cb));
    Call("cameraScan", {id});
}

void NativeModule::SavePhoto(Callback cb, const std::string& fileName, const HostBytes& image) {
    int id = Wrap(std::move(cb));
    // Here the callback id goes first, while the other wrappers put theirs last; the order must
    // match the host's function.
    Call("savePhoto", {id, fileName, image});
}

void NativeModule::CheckCloudArchive(const std::string& fileName, Callback cb) {
    int id = Wrap(std::move(cb));
    Call("checkCloudArchive", {fileName, id});
}

void NativeModule::UploadCloudArchive(const std::string& fileName, Callback cb) {
    int id = Wrap(std::move(cb));
    Call("uploadCloudArchive", {fileName, id});
}

void NativeModule::DownloadCloudArchive(const std::string& fileName, Callback cb) {
    int id = Wrap(std::move(cb));
    Call("downloadCloudArchive", {fileName, id});
}

void NativeModule::RequestTracking(Callback cb) {
    // Runs inside this call, not a frame later like a host's answer, so the caller's state must be
    // ready beforehand.
    if (cb) cb(JObject{{"Status", 1}});
}

// ---- events -------------------------------------------------------------------------------------------

int NativeModule::RegisterEvent(const std::string& evt, Callback cb) {
    // The id counts only within the current registry. Init's own handler takes 1, so the first one
    // registered after it gets 2.
    return nativeDelegate_->RegisterEvent(evt, std::move(cb));
}

void NativeModule::RemoveEvent(const std::string& evt, int id) {
    nativeDelegate_->RemoveEvent(evt, id);
}

void NativeModule::OnEvent(const std::string& evt, const std::string& content) {
    nativeDelegate_->OnEvent(evt, content);
}

// ---- the device id ------------------------------------------------------------------------------------

std::string NativeModule::GetDeviceID() {
    DeviceIdCache& cache = DeviceIds();
    const std::string& dataPath = engine::Application::persistentDataPath();
    // A changed data directory or an empty id misses the cache, so each directory gets its own
    // stored id.
    if (cache.dataPath == dataPath && !cache.id.empty()) return cache.id;
    // A stored id wins over the host's, which keeps the id stable even if the host later answers
    // differently.
    std::string id = Tessel::Security::PlayerPrefsAES::GetString(Defines::SettingUDID, "");
    if (id.empty()) {
        id = Call("getDeviceID", {});
        // Spaces go before the checks below, so an answer of blanks counts as empty and falls
        // back: "ab 12 " becomes "ab12", "  " becomes "".
        id.erase(std::remove(id.begin(), id.end(), ' '), id.end());
        if (id.empty() || id == kZeroId) id = engine::Device::deviceUniqueIdentifier();
        // Saved after the fallback, so a later run reads back the final choice without asking the
        // host.
        Tessel::Security::PlayerPrefsAES::SetString(Defines::SettingUDID, id);
    }
    cache = {dataPath, id};
    return id;
}

void NativeModule::ResetDeviceID() {
    // Clears only the memory copy; the stored id stays, and the next GetDeviceID reads it back.
    DeviceIds() = DeviceIdCache();
}

}  // namespace GameClient
