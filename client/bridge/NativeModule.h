#pragma once
// The host bridge, the first client module: the one way the game talks to the application host. Host
// functions are called by name (each has a fixed number in the function table); numbered callbacks are
// answered once, a frame after the host reports them; named events reach their handlers at once.
//
// The host is process-wide (kept across a game restart): a desktop host unless a test or the app sets
// another with SetHost.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "client/BaseModule.h"
#include "client/bridge/IHost.h"
#include "client/bridge/NativeDelegate.h"

namespace GameClient {

class NativeModule : public BaseModule {
public:
    using Callback = NativeDelegate::Handler;

    /// Host function name to number (45 entries; 7, 8 and 9 are not used).
    static const std::map<std::string, int>& funcIdMap();
    /// The number of a host function; throws std::runtime_error "NativeFunc <name> not found in dict".
    static int getFunc(const std::string& name);

    static IHost& Host();
    static void SetHost(std::shared_ptr<IHost> host);

    void Init(std::function<void()> cb) override;
    NativeDelegate* nativeDelegate() { return nativeDelegate_.get(); }

    // ---- wrappers (one per host function the game calls so far) ----
    void ReportEvent(const std::string& actionId, const HostMap& parameters);
    /// The host's package type (the update check names it).
    std::string GetPkgType();
    /// The host's device identifier.
    std::string GetDeviceID();
    void InitAds();
    bool IsVideoAdsReady(const std::string& placement);
    void ShowVideoAds(const std::string& placement, Callback start, Callback finish);
    void ShowInterAds(const std::string& placement, Callback start, Callback finish);
    void ShowBannerAds(const std::string& placement);
    void HideBannerAds();

    int RegisterEvent(const std::string& evt, Callback cb);
    void RemoveEvent(const std::string& evt, int id);

    // ---- from the host (through the callback proxy) ----
    void OnCallback(int id, const std::string& content);
    void OnEvent(const std::string& evt, const std::string& content);

private:
    std::string Call(const std::string& name, const std::vector<HostArg>& args);
    std::unique_ptr<NativeDelegate> nativeDelegate_ = std::make_unique<NativeDelegate>();
};

}  // namespace GameClient
