#pragma once
// One reward: a RewardType and a count. Its JSON form, the reward object used everywhere (configuration,
// reward popup, mails), is {"itemId": type number, "amount": count}; a reward list is an array of these.

#include "framework/json/JToken.h"
#include "game-data/data/GameEnums.h"

struct ItemInfo {
    RewardType type = RewardType::SingleBreaker;
    int count = 0;

    ItemInfo() = default;
    ItemInfo(RewardType t, int c) : type(t), count(c) {}

    /// {"itemId": type, "amount": count}, the keys in this order.
    Tessel::Data::Json::JObject ToJson() const;

    friend bool operator==(const ItemInfo& a, const ItemInfo& b) {
        return a.type == b.type && a.count == b.count;
    }
};
