// Outside input around adverts and purchases: "AdHideTime" and "InterAd" values, advert areas, the host's
// answers to videos, interstitials, orders and restores, and "OfflineIAP" lists, each handled or refused,
// never anything worse. The first byte picks the kind, the rest is the content.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "client/Client.h"
#include "client/RegisterClientTypes.h"
#include "client/bridge/DesktopHost.h"
#include "client/bridge/DesktopPanels.h"
#include "client/modules/AdShowTime.h"
#include "client/services/CommonService.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "game-data/RegisterGameDataTypes.h"

namespace {

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;

struct Booted {
    Booted() {
        RegisterGameDataTypes();
        RegisterClientTypes();
        resources = h.dataDir() / "res";
        std::filesystem::create_directories(resources);
        engine::Application::SetResourcesPath(resources.string());
        GameClient::DesktopHost::Settings s;
        s.purchase = "buy";
        host->SetSettings(s);
        GameClient::NativeModule::SetHost(host);
        GameClient::Client::Create()->Init(nullptr);
        h.Step();
    }
    engine::testing::Harness h;
    std::filesystem::path resources;
    std::shared_ptr<GameClient::DesktopHost> host = std::make_shared<GameClient::DesktopHost>();
};

void Goods(const JArray& goods) {
    if (goods != nullptr) (void)goods.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Booted booted;
    if (size == 0) return 0;
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client) return 0;
    using GameClient::DesktopHost;
    switch (data[0] % 7) {
        case 0: {  // an "AdHideTime" value
            GameClient::AdShowTime window(JArray::OptParse(content, JArray(nullptr)));
            (void)window.IsShow();
            break;
        }
        case 1: {  // an "InterAd" value, through the configuration
            booted.host->Emit("Config.Update", "{\"InterAd\": " + content + "}");
            booted.h.Step();
            for (const char* placement : {"lose", "start", ""})
                (void)GameClient::CommonService::Instance().CheckInter(placement);
            break;
        }
        case 2: {  // an advert area
            float area[4];
            (void)GameClient::DesktopPanels::ParseArea(content, area);
            if (GameClient::DesktopPanels* panels = GameClient::DesktopPanels::Get())
                panels->ShowPlaceholder("Native", content);
            break;
        }
        case 3:  // the finish answer of a video
            booted.host->Script("showVideoAds", DesktopHost::Reply{});
            booted.host->Script("showVideoAds", DesktopHost::Reply{.content = content});
            client->Ads().ShowVideo("", nullptr, [](const JObject& o) {
                if (o != nullptr) (void)o["Status"].OptBool(false);
            });
            break;
        case 4:  // the answer of an interstitial
            booted.host->Script("showInterAds", DesktopHost::Reply{.content = content});
            booted.host->Script("showInterAds", DesktopHost::Reply{.content = content});
            client->Ads().ShowInter("lose", nullptr, nullptr);
            break;
        case 5: {  // an "OfflineIAP" list, then its products bought and restored with any answer
            std::ofstream(booted.resources / "OfflineIAP.json", std::ios::trunc) << content;
            engine::Resources::UnloadUnusedAssets();
            client->IAP().UpdateProducts(nullptr);
            for (const auto& product : client->IAP().GetProductList()) {
                (void)product->LocalPrice();
                booted.host->Script("order", DesktopHost::Reply{.content = content});
                product->Consumable(Goods, false);
                product->Restore(Goods);
                product->CheckSubscription(nullptr);
            }
            break;
        }
        default:  // the store's prices
            booted.host->Emit("IAP.Update", content);
            booted.h.Step();
            for (const auto& product : client->IAP().GetProductList()) (void)product->LocalPrice();
            break;
    }
    booted.h.Step(2);
    return 0;
}
