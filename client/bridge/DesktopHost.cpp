#include "client/bridge/DesktopHost.h"

#include "engine/platform/Device.h"

namespace GameClient {

namespace {
std::string Text(const std::vector<HostArg>& args, size_t i) {
    if (i < args.size())
        if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
    return {};
}
}  // namespace

void DesktopHost::Answer(const std::vector<HostArg>& args, size_t index, const std::string& content) {
    if (!proxy_ || index >= args.size()) return;
    const auto* id = std::get_if<int32_t>(&args[index]);
    if (id && *id > 0) proxy_->onCallback(*id, content);
}

std::string DesktopHost::Call(const std::string& name, const std::vector<HostArg>& args) {
    calls.push_back(name);
    if (name == "init") {
        Answer(args, 0, "{\"Config\":{},\"LoginData\":null}");
    } else if (name == "getPkgType") {
        return kPkgType;
    } else if (name == "getDeviceID") {
        return engine::Device::deviceUniqueIdentifier();
    } else if (name == "reportEvent") {
        ReportedEvent e{Text(args, 0), {}};
        if (args.size() > 1)
            if (const auto* map = std::get_if<HostMap>(&args[1])) e.params = *map;
        events.push_back(std::move(e));
    } else if (name == "isVideoAdsReady") {
        return "false";
    } else if (name == "showVideoAds") {
        Answer(args, 2, "{\"Status\":false}");  // (placement, start, finish): nothing was watched
    } else if (name == "showBannerAds") {
        bannerShown = true;
        bannerPlacement = Text(args, 0);
    } else if (name == "hideBannerAds") {
        bannerShown = false;
    } else if (name == "order" || name == "restore") {
        Answer(args, 1, "");  // refused: not a JSON object, read as no answer
    }
    return {};
}

}  // namespace GameClient
