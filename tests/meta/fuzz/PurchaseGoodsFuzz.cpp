// The goods a purchase reports come from the store's answer: any text, read as a goods array, gives the
// shop's coins, amount text and success within bounds, and the reward lists the shop builds from it credit
// without any owned amount going below 0 or past the largest int.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "framework/json/JArray.h"
#include "game-data/data/ItemInfo.h"
#include "game-data/progress/GameData.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/shop/ShopGoods.h"
#include "tests/meta/fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static metafuzz::FuzzGame booted(false);
    using Tessel::Data::Json::JArray;
    const JArray goods =
        JArray::OptParse(std::string(reinterpret_cast<const char*>(data), size), JArray(nullptr));
    const bool failed = ShopGoods::Failed(goods);
    if (failed != (goods == nullptr || goods.Count() == 0)) __builtin_trap();
    const int coins = ShopGoods::CoinSum(goods);
    if (coins < 0) __builtin_trap();
    (void)ShopGoods::FirstAmount(goods);
    if (failed) return 0;
    // What the coin cell and a bundle cell pay for these goods.
    GameData* game = GameData::Ins();
    const int before = game->GetPlayerCoin();
    JArray list;
    list.Add(ItemInfo(RewardType::PlayCoin, coins).ToJson());
    GetItemPopup::Credit(list);
    const int64_t expected =
        coins > 0 ? std::min<int64_t>(int64_t{before} + coins, std::numeric_limits<int>::max()) : before;
    if (game->GetPlayerCoin() < 0 || game->GetPlayerCoin() > expected) __builtin_trap();
    GetItemPopup::Credit(ShopGoods::PropsList(1));
    metafuzz::FuzzGame::CheckAmounts();
    // Keep the amounts small, so each input starts from the same kind of save.
    game->SavePlayerCoin(0);
    return 0;
}
