#pragma once
// The host of a desktop run. For now: it answers "init" with an empty configuration, names its package
// type "desktop" and the installation's device id, has no advert ready
// (a video asked for anyway ends not watched), shows no interstitial, refuses purchases, and records
// banners and analytics events so tests can read them. Answers go through the callback proxy like a
// phone's; the bridge hands them to the game a frame later.

#include <string>
#include <vector>

#include "client/bridge/IHost.h"

namespace GameClient {

class DesktopHost : public IHost {
public:
    static constexpr const char* kPkgType = "desktop";

    struct ReportedEvent {
        std::string id;
        HostMap params;
    };

    void SetCallback(IHostCallback* proxy) override { proxy_ = proxy; }
    std::string Call(const std::string& name, const std::vector<HostArg>& args) override;

    // ---- what was asked (tests read it) ----
    std::vector<std::string> calls;  // every function name, in call order
    std::vector<ReportedEvent> events;
    bool bannerShown = false;
    std::string bannerPlacement;

private:
    void Answer(const std::vector<HostArg>& args, size_t index, const std::string& content);
    IHostCallback* proxy_ = nullptr;
};

}  // namespace GameClient
