// What the shop reads from a product and pays for it (price texts, coins of a pack, the fixed bundles, failed
// purchases), the VIP popup's price in its texts and the bag tip's key per slot.

#include <gtest/gtest.h>

#include <string>

#include "framework/json/JArray.h"
#include "meta/daily/PackageItemCell.h"
#include "meta/shop/ShopGoods.h"
#include "meta/shop/VIPPopup.h"

namespace {

using Tessel::Data::Json::JArray;
using Tessel::Localization::LanguageEnum;

// The first number is the yuan price and the second the dollar price; the language alone picks
// which one is printed. Both Chinese variants take the yuan one with the sign set tight against
// it, while every other row, `unkonwn` included, falls to "$ " plus the dollar price. Numbers
// print without padding: 6 gives "6", 6.5 gives "6.5" and 2 gives "$ 2", never "2.00".
TEST(ShopGoods, PricesAreYuanInEitherChineseAndDollarsWithASpaceElsewhere) {
    struct Row {
        LanguageEnum lang;
        float cn, us;
        // The sign is spelled as its UTF-8 bytes and the digits sit in a separate literal. Joined
        // up, the 6 would be read as another hex digit of the escape before it.
        const char* text;
    } rows[] = {{LanguageEnum::zht, 6, 0.99f,
                 "\xEF\xBF\xA5"
                 "6"},
                {LanguageEnum::zh, 12, 1.99f,
                 "\xEF\xBF\xA5"
                 "12"},
                {LanguageEnum::zh, 6.5f, 0.99f,
                 "\xEF\xBF\xA5"
                 "6.5"},
                {LanguageEnum::en, 6, 0.99f, "$ 0.99"},
                {LanguageEnum::fr, 128, 19.99f, "$ 19.99"},
                {LanguageEnum::unkonwn, 6, 2, "$ 2"}};
    for (const Row& r : rows) EXPECT_EQ(ShopGoods::PriceText(r.cn, r.us, r.lang), r.text) << r.text;
}

// A bare number counts as coins, and an object counts only with itemId 8. In the third row 1000 +
// 5 gives 1005: the 3 belongs to itemId 0 and is left out. An object without an itemId adds
// nothing.
TEST(ShopGoods, ACoinPackPaysEveryNumberAndEveryCoinRecordOfItsGoods) {
    struct Row {
        const char* goods;  // nullptr: absent
        int coins, first;
        bool failed;
    } rows[] = {
        {"[100, 20]", 120, 100, false},
        {R"([{"itemId": 8, "amount": 500}])", 500, 500, false},
        {R"([{"itemId": 8, "amount": 1000}, {"itemId": 0, "amount": 3}, 5])", 1005, 1000, false},
        {R"(["many", null, true, {"amount": 7}])", 0, 0, false},
        {"[]", 0, 0, true},
        {nullptr, 0, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.goods ? r.goods : "absent");
        // An absent list is built from nullptr rather than parsed from "[]", so both ways of
        // having no goods are covered.
        const JArray goods = r.goods ? JArray::Parse(r.goods) : JArray(nullptr);
        EXPECT_EQ(ShopGoods::CoinSum(goods), r.coins);
        EXPECT_EQ(ShopGoods::FirstAmount(goods), r.first);
        // Failure depends on having no entries, not on their worth: the fourth row sums to 0 and
        // still has not failed.
        EXPECT_EQ(ShopGoods::Failed(goods), r.failed);
    }
}

// The argument multiplies a base of 100 coins and 2 of each breaker, so 2 gives 200 and 4. Coins
// are itemId 8 and come first, then itemIds 0 to 3 in order.
TEST(ShopGoods, TheBundlesAreCoinsThenTheFourBreakersByTheirMultiple) {
    // The expected list is parsed and printed again so that the line breaks in the literal don't
    // matter, while the order of the entries still does.
    EXPECT_EQ(ShopGoods::PropsList(2).ToString(),
              JArray::Parse(R"([{"itemId": 8, "amount": 200}, {"itemId": 0, "amount": 4},
                                {"itemId": 1, "amount": 4}, {"itemId": 2, "amount": 4},
                                {"itemId": 3, "amount": 4}])")
                  .ToString());
    EXPECT_EQ(ShopGoods::PropsList(1)[0]["amount"].AsInt(), 100);
    EXPECT_EQ(ShopGoods::Pack(100, 2, 2, 2, 2).ToString(), ShopGoods::PropsList(1).ToString())
        << "the starter pack is the bundle of one";
}

// Only the exact mark {0} is replaced, at each place it occurs; {1}, plain text and the empty text
// come back unchanged.
TEST(VipPrice, EveryPlaceholderTakesThePriceAndOtherTextsStay) {
    struct Row {
        const char* text;
        const char* shown;
    } rows[] = {{"Become a VIP for {0}", "Become a VIP for $2.99"},
                {"{0} a week, {0} to start", "$2.99 a week, $2.99 to start"},
                {"No price here", "No price here"},
                {"{1} stays", "{1} stays"},
                {"", ""}};
    for (const Row& r : rows) EXPECT_EQ(VIPPopup::GetProductPrice(r.text), r.shown) << r.text;
}

// The match is exact and case-sensitive: "Coupon" has a key, "coupon" has none. Keys can't be
// built from the slot's name, as "Begin 5 Moves" gives "Bag_FiveMoves", so a new slot needs its
// own entry and a row here.
TEST(BagTip, EachSlotNameHasItsKeyAndAnyOtherNameNone) {
    struct Row {
        const char* slot;
        const char* key;
    } rows[] = {{"Single Breaker", "Bag_Single"},
                {"Row Breaker", "Bag_Row"},
                {"Col Breaker", "Bag_Col"},
                {"Rainbow Breaker", "Bag_Rainbow"},
                {"Oven Breaker", "Bag_Oven"},
                {"Begin 5 Moves", "Bag_FiveMoves"},
                {"Begin Rainbow", "Bag_Begin_Rainbow"},
                {"Begin Bomb Breaker", "Bag_Begin_Bomb"},
                {"Coupon", "Bag_Coupon"},
                {"Icon", ""},
                {"coupon", ""},
                {"", ""}};
    for (const Row& r : rows) EXPECT_EQ(PackageItemCell::DescriptionKey(r.slot), r.key) << r.slot;
}

}  // namespace
