/*
 * Formats prices, reads coin amounts out of a purchase's goods and builds the fixed reward lists.
 * CoinSum and FirstAmount both read an entry through Amount, and PropsList is Pack with its counts
 * derived from one multiple.
 */
#include "meta/shop/ShopGoods.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/json/NumberText.h"
#include "game-data/data/GameEnums.h"
#include "game-data/data/ItemInfo.h"

using Tessel::Data::Json::JToken;
using Tessel::Data::Json::NumberText;
using Tessel::Localization::LanguageEnum;

namespace {
constexpr const char* kYuan = "\xEF\xBF\xA5";  // ￥

// An entry that is neither a number nor an object, such as a string, counts as 0.
int Amount(const JToken& entry) {
    if (entry.IsNumber()) return entry.OptInt(0);
    if (entry.IsObject()) return entry["amount"].OptInt(0);
    return 0;
}
}  // namespace

std::string ShopGoods::PriceText(float cnPrice, float usPrice, LanguageEnum lang) {
    if (lang == LanguageEnum::zh || lang == LanguageEnum::zht) return kYuan + NumberText::Format(cnPrice);
    return "$ " + NumberText::Format(usPrice);
}

int ShopGoods::CoinSum(const JArray& goods) {
    if (goods == nullptr) return 0;
    // Wide, and kept within an int: the goods come from outside.
    int64_t sum = 0;
    // A bare number skips the kind test below; a record without an "itemId" reads as -1 and is
    // passed over.
    for (JToken entry : goods) {
        // A record of another kind (a booster in a bundle) is no coins.
        if (entry.IsObject() && entry["itemId"].OptInt(-1) != static_cast<int>(RewardType::PlayCoin))
            continue;
        // Clamped at each step, not once at the end: 50, -80, 30 runs 50, 0, 30, where a plain sum
        // would give 0.
        sum = std::clamp<int64_t>(sum + Amount(entry), 0, std::numeric_limits<int>::max());
    }
    return static_cast<int>(sum);
}

int ShopGoods::FirstAmount(const JArray& goods) {
    if (goods == nullptr || goods.Count() < 1) return 0;
    return Amount(goods[0]);
}

bool ShopGoods::Failed(const JArray& goods) {
    return goods == nullptr || goods.Count() < 1;
}

ShopGoods::JArray ShopGoods::PropsList(int multiple) {
    // A multiple of 3 gives 300 coins and 6 of each breaker.
    return Pack(multiple * 100, multiple * 2, multiple * 2, multiple * 2, multiple * 2);
}

ShopGoods::JArray ShopGoods::Pack(int coins, int single, int row, int column, int rainbow) {
    JArray list;
    for (const ItemInfo& item :
         {ItemInfo(RewardType::PlayCoin, coins), ItemInfo(RewardType::SingleBreaker, single),
          ItemInfo(RewardType::RowBreaker, row), ItemInfo(RewardType::ColumnBreaker, column),
          ItemInfo(RewardType::RainbowBreaker, rainbow)})
        list.Add(item.ToJson());
    return list;
}
