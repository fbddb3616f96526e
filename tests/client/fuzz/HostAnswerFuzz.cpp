// Host answers and events are outside input: any content, for a waiting callback, an unknown id or any of
// the named events, from the main thread, is handled or dropped, never anything worse. The first byte picks
// the kind, the rest is the content.

#include <cstdint>
#include <memory>
#include <string>

#include "client/Client.h"
#include "client/bridge/AndroidDelegate.h"
#include "tests/client/fuzz/BootedClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static clientfuzz::BootedClient booted;
    if (size == 0) return 0;
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    static const char* const kEvents[] = {"Config.Update", "IAP.Update", "IAP.Result", "User.Logout",
                                          "Other"};
    auto& proxy = GameClient::AndroidDelegate::Instance();
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client) return 0;
    const unsigned kind = data[0] % 8;
    if (kind < 5) {
        proxy.onEvent(kEvents[kind], content);
    } else if (kind == 5) {
        const int id = client->Native().nativeDelegate()->WrapCallback([](const auto& answer) {
            if (answer != nullptr) (void)answer.ToString();
        });
        proxy.onCallback(id, content);
    } else {
        proxy.onCallback(static_cast<int>(data[0]) * 7919, content);
    }
    booted.h.Step();
    (void)client->Config()["IAPPrice"];
    return 0;
}
