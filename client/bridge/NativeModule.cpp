#include "client/bridge/NativeModule.h"

#include <stdexcept>

#include "client/Client.h"
#include "client/bridge/DesktopHost.h"

using Tessel::Data::Json::JObject;

namespace GameClient {

namespace {

std::shared_ptr<IHost>& HostSlot() {
    static std::shared_ptr<IHost> host = std::make_shared<DesktopHost>();
    return host;
}

// The proxy the host calls back: forwards to the bridge of the current client host.
class AndroidDelegate : public IHostCallback {
public:
    void onCallback(int id, const std::string& content) override {
        if (Client* c = Client::Ins()) c->Native().OnCallback(id, content);
    }
    void onEvent(const std::string& evt, const std::string& content) override {
        if (Client* c = Client::Ins()) c->Native().OnEvent(evt, content);
    }
};
AndroidDelegate gProxy;

}  // namespace

const std::map<std::string, int>& NativeModule::funcIdMap() {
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

int NativeModule::getFunc(const std::string& name) {
    auto it = funcIdMap().find(name);
    if (it == funcIdMap().end()) throw std::runtime_error("NativeFunc " + name + " not found in dict");
    return it->second;
}

IHost& NativeModule::Host() {
    return *HostSlot();
}

void NativeModule::SetHost(std::shared_ptr<IHost> host) {
    HostSlot() = host ? std::move(host) : std::make_shared<DesktopHost>();
}

std::string NativeModule::Call(const std::string& name, const std::vector<HostArg>& args) {
    getFunc(name);  // a name outside the table is our own bug
    return Host().Call(name, args);
}

void NativeModule::Init(std::function<void()> cb) {
    nativeDelegate_ = std::make_unique<NativeDelegate>();
    Host().SetCallback(&gProxy);
    Call("setCallback", {});
    int id = nativeDelegate_->WrapCallback([cb = std::move(cb)](const JObject&) {
        if (cb) cb();
    });
    Call("init", {id});
}

void NativeModule::ReportEvent(const std::string& actionId, const HostMap& parameters) {
    Call("reportEvent", {actionId, parameters});
}

std::string NativeModule::GetPkgType() {
    return Call("getPkgType", {});
}

std::string NativeModule::GetDeviceID() {
    return Call("getDeviceID", {});
}

void NativeModule::InitAds() {
    Call("initAds", {});
}

bool NativeModule::IsVideoAdsReady(const std::string& placement) {
    return Call("isVideoAdsReady", {placement}) == "true";
}

void NativeModule::ShowVideoAds(const std::string& placement, Callback start, Callback finish) {
    int startId = nativeDelegate_->WrapCallback(std::move(start));
    int finishId = nativeDelegate_->WrapCallback(std::move(finish));
    Call("showVideoAds", {placement, startId, finishId});
}

void NativeModule::ShowInterAds(const std::string& placement, Callback start, Callback finish) {
    int startId = nativeDelegate_->WrapCallback(std::move(start));
    int finishId = nativeDelegate_->WrapCallback(std::move(finish));
    Call("showInterAds", {placement, startId, finishId});
}

void NativeModule::ShowBannerAds(const std::string& placement) {
    Call("showBannerAds", {placement});
}

void NativeModule::HideBannerAds() {
    Call("hideBannerAds", {});
}

int NativeModule::RegisterEvent(const std::string& evt, Callback cb) {
    return nativeDelegate_->RegisterEvent(evt, std::move(cb));
}

void NativeModule::RemoveEvent(const std::string& evt, int id) {
    nativeDelegate_->RemoveEvent(evt, id);
}

void NativeModule::OnCallback(int id, const std::string& content) {
    Callback handler = nativeDelegate_->TakeCallback(id);
    if (!handler) return;
    // Answered a frame later, like every host answer, by a task of the client host.
    if (Client* c = Client::Ins())
        c->RunNextFrame([handler = std::move(handler), content] {
            handler(JObject::OptParse(content, JObject(nullptr)));
        });
}

void NativeModule::OnEvent(const std::string& evt, const std::string& content) {
    nativeDelegate_->OnEvent(evt, content);
}

}  // namespace GameClient
