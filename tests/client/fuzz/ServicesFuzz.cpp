// "services.json" is a file a player may edit: any text leaves only http or https addresses in use.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/game-centre/ZentraCenter.h"
#include "client/services/ServiceAddresses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using GameClient::ServiceAddresses;
    GameClient::ZentraCenter::BASE_URL.clear();
    ServiceAddresses::LoadText(std::string(reinterpret_cast<const char*>(data), size));
    for (auto service : {ServiceAddresses::Service::GameCentre, ServiceAddresses::Service::Account,
                         ServiceAddresses::Service::UserCentre}) {
        const std::string& url = ServiceAddresses::Get(service);
        if (!url.empty() && url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) std::abort();
    }
    return 0;
}
