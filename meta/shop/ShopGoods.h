#pragma once
// What the shop and the starter pack read from a product and what they pay for it: the price text, the
// coins of a coin pack, the fixed bundles, and whether a purchase came back with goods at all.
//
// Goods arrive as a reward list ({"itemId", "amount"} records); a bare number counts as that many coins.

#include <string>

#include "framework/json/JToken.h"
#include "framework/localisation/LanguageEnum.h"

class ShopGoods {
public:
    using JArray = Tessel::Data::Json::JArray;

    /// "￥" and the yuan price in Chinese (either script), else "$ " and the dollar price; shortest form.
    static std::string PriceText(float cnPrice, float usPrice, Tessel::Localization::LanguageEnum lang);
    /// The coins of a purchase: every number entry and every coin record ("itemId" 8), added up (never
    /// below 0 on the way, nor beyond the largest int).
    static int CoinSum(const JArray& goods);
    /// The first entry's amount (a number, or a record's "amount"); 0 when there is none.
    static int FirstAmount(const JArray& goods);
    /// An absent or empty goods array: the purchase failed or was cancelled.
    static bool Failed(const JArray& goods);
    /// Coins `multiple` x 100, then the four breakers, each `multiple` x 2.
    static JArray PropsList(int multiple);
    /// The starter pack: `coins`, then the four breakers with their counts.
    static JArray Pack(int coins, int single, int row, int column, int rainbow);
};
