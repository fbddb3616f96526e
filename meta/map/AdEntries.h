#pragma once
// The small video entries of the map: each pays the coin reward (10 coins, through the reward popup) for a
// rewarded video watched to its end (RewardVideo's pattern).

#include "framework/json/JToken.h"

class AdEntries {
public:
    static constexpr int kVideoCoins = 10;

    /// The coin reward list: [{"itemId": 8, "amount": 10}].
    static Tessel::Data::Json::JArray CoinReward();
    /// Shows the coin reward without the doubling offer.
    static void PayCoins();
    /// The map's free-coins button: reported, then the video; its reward also starts the 600 s during which
    /// the next map start keeps the button hidden.
    static void FreeCoinsVideo();
    /// The map's coin button while purchases are off: the video for the coin reward only.
    static void CoinVideo();
};
