/*
 * Builds one fixed coin reward and pays it after a rewarded video, both for the two entries here
 * and for AdButton, which calls PayCoins itself.
 */
#include "meta/map/AdEntries.h"

#include "framework/json/JArray.h"
#include "framework/json/JObject.h"
#include "game-data/events/StatEvent.h"
#include "game-data/progress/GameData.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/settings/RewardVideo.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;

JArray AdEntries::CoinReward() {
    return JArray{JObject{{"itemId", static_cast<int>(RewardType::PlayCoin)}, {"amount", kVideoCoins}}};
}

void AdEntries::PayCoins() {
    GetItemPopup::Show(CoinReward(), false, nullptr);
}

void AdEntries::FreeCoinsVideo() {
    GameClient::StatEvent::首页激励广告.Trigger();
    RewardVideo::Watch([] {
        PayCoins();
        // Set inside the callback, so a video that earns no reward does not start the hidden time.
        if (GameData* data = GameData::Ins()) data->SetAdTime();
    });
}

void AdEntries::CoinVideo() {
    RewardVideo::Watch(PayCoins);
}
