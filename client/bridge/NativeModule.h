#pragma once
// The host bridge, the first client module: the one way the game talks to the application host. Host
// functions are called by name (each has a fixed number in the function table; the host names its method
// for a number); numbered callbacks are answered once, a frame after the host reports them; named events
// reach their handlers at once on the main thread (from another thread: at the main thread's next frame).
//
// The host is process-wide (kept across a game restart): a desktop host unless a test or the app sets
// another with SetHost.
//
// Sections: the table and the host, the module, wrappers (in table order), events, the device id.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "client/BaseModule.h"
#include "client/bridge/IHost.h"
#include "client/bridge/NativeDelegate.h"
#include "framework/json/JToken.h"

namespace GameClient {

class NativeModule : public BaseModule {
public:
    using Callback = NativeDelegate::Handler;
    using JObject = Tessel::Data::Json::JObject;

    // ---- the table and the host ----
    /// Host function name to number (45 entries; 7, 8 and 9 are not used).
    static const std::map<std::string, int>& funcIdMap();
    /// The host's method name of function `name`. Throws std::runtime_error "NativeFunc <name> not found in
    /// dict" for a name outside the table, "NativeFunc <name> not found" when the host names no method.
    static std::string getFunc(const std::string& name);
    static IHost& Host();
    /// Replaces the process's host (null: a new desktop host).
    static void SetHost(std::shared_ptr<IHost> host);
    /// Connects to the host once per host ("ins").
    static void GetJavaIns();

    // ---- the module ----
    NativeModule();
    ~NativeModule() override;
    /// Registers "Config.Update", hands the host the callback proxy and asks "init"; `cb` runs once the
    /// answer arrived (its configuration merged into the native layer, its login data kept).
    void Init(std::function<void()> cb) override;
    /// Lets go of the callback proxy: answers still owed are dropped.
    void Destroy() override;
    NativeDelegate* nativeDelegate() { return nativeDelegate_.get(); }

    // ---- wrappers ----
    void ReportEvent(const std::string& actionId, const HostMap& parameters);
    std::string GetChannelName();
    std::string GetPkgType();
    /// The host's device description (an empty object when it is not a JSON object).
    JObject GetDeviceInfo();
    void Login(const JObject& ext, Callback cb);
    void Logout();
    void Order(const JObject& info, Callback cb);
    void Restore(const JObject& info, Callback cb);
    void OpenUserCenter();
    void Quit();
    /// In TV mode shows `url` as a QR code and calls no host function; otherwise "openWebView".
    void OpenNativeView(const std::string& url);
    void Review();
    void MoreGame();
    void InitAds();
    bool IsVideoAdsReady(const std::string& placement);
    /// Registers `start`, then `finish` (ids n and n+1 when both are set).
    void ShowVideoAds(const std::string& placement, Callback start, Callback finish);
    void ShowInterAds(const std::string& placement, Callback start, Callback finish);
    void ShowBannerAds(const std::string& placement);
    void HideBannerAds();
    void ShowNativeAds(const std::string& placement, const std::string& info);
    void HideNativeAds();
    void ShowFloatAds(const std::string& placement, const std::string& info);
    void HideFloatAds();
    void InitLeaderboard();
    void ShowLeaderboard(const std::string& id);
    void ReportLeaderboard(const std::string& id, const std::string& score);
    void Share(const std::string& text, const std::string& imagePath, const std::string& url);
    void Vibrator(int duration, int amplitude);
    void ConnectSNS(const std::string& snsName, Callback cb);
    /// `time` in Unix milliseconds.
    void LocalNotification(const std::string& title, const std::string& message, int64_t time,
                           bool isRepeatDay);
    void CleanNotification();
    void UpdatePrice(const JObject& info);
    void Home();
    void CheckSubscription(const JObject& info, Callback cb);
    void ShowBoxAds(const std::string& placement, const std::string& info);
    void HideBoxAds();
    void CameraScan(Callback cb);
    void SavePhoto(Callback cb, const std::string& fileName, const HostBytes& image);
    void CheckCloudArchive(const std::string& fileName, Callback cb);
    void UploadCloudArchive(const std::string& fileName, Callback cb);
    void DownloadCloudArchive(const std::string& fileName, Callback cb);
    /// Calls no host function: `cb` (when set) gets {"Status": 1} at once.
    void RequestTracking(Callback cb);

    // ---- events ----
    int RegisterEvent(const std::string& evt, Callback cb);
    void RemoveEvent(const std::string& evt, int id);
    /// Calls the handlers of `evt` at once.
    void OnEvent(const std::string& evt, const std::string& content);

    // ---- the device id ----
    /// The stored "UDID", else the host's id without spaces (the engine's device identifier when the host
    /// has none or gives the zero id), stored and kept for the run of this data directory.
    static std::string GetDeviceID();
    /// Forgets the id chosen in this run (tests: a new run on the same data directory).
    static void ResetDeviceID();

private:
    static std::string Call(const std::string& name, const std::vector<HostArg>& args);
    int Wrap(Callback cb) { return nativeDelegate_->WrapCallback(std::move(cb)); }
    std::shared_ptr<NativeDelegate> nativeDelegate_ = std::make_shared<NativeDelegate>();
};

}  // namespace GameClient
