// "desktop-host.json" is a file a player may edit: any text gives settings (defaults where it is wrong).

#include <cstdint>
#include <string>

#include "client/bridge/DesktopHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Tessel::Data::Json::JObject;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto settings = GameClient::DesktopHost::Settings::Read(JObject::OptParse(text, JObject(nullptr)));
    (void)settings.config.ToString();
    (void)settings.prices.ToString();
    return 0;
}
