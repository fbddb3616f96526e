#pragma once
// The player's saved progress: the highest opened level, each level's best score and stars, the owned
// amounts of items and coins, the star totals, the wheel, star-road and starter-pack counters and the
// levels whose tutorial was shown. Every change is written through to the encrypted preferences at once.
// It also holds the parsed "Configure" document and a few run-time values the level screens share.
//
// A persistent singleton (GameData::Ins()): the first instance loads everything when it wakes; a later
// one destroys its own object without loading. Configure::instance() should exist first (it bounds the
// star groups; 100 levels are assumed without it).
//
// Sections: fields, levels and stars, items and coins, other, loading.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "framework/json/JToken.h"
#include "game-data/PersistentSingleton.h"
#include "game-data/data/GameEnums.h"
#include "game-data/data/LevelStar.h"
#include "game-data/services/IPopupOpener.h"

class GameData : public PersistentSingleton<GameData> {
public:
    static GameData* Ins() { return Instance(); }

    // ---- product ids (keys of "ShopProduct" and the store's product ids) ----
    static constexpr const char* product_gold_1 = "buy_gold_001";
    static constexpr const char* product_gold_2 = "buy_gold_002";
    static constexpr const char* product_gold_3 = "buy_gold_003";
    static constexpr const char* product_gold_4 = "buy_gold_004";
    static constexpr const char* product_gold_5 = "buy_gold_005";
    static constexpr const char* product_gift_new = "product_gift_new";
    static constexpr const char* product_gift_1 = "product_gift_1";
    static constexpr const char* product_gift_2 = "product_gift_2";
    static constexpr const char* product_play_1 = "product_play_1";
    static constexpr const char* product_vip_1 = "product_vip_1";
    // ---- stored keys ----
    static constexpr const char* LUCKY_TURN_NUM = "LuckyTurnNum";
    static constexpr const char* RECEIVE_STAR = "ReceiveStar";
    static constexpr const char* HELP_ALREADY_SHOW = "HelpAlreadyShow";
    static constexpr const char* START_PACK_NUM = "StartPackNum";
    /// Stored results that did not read as an object are kept under their key plus this.
    static constexpr const char* kAsideSuffix = ".unreadable";
    /// Seconds between two map videos.
    static constexpr int64_t kMapAdInterval = 600;

    // ---- fields ----
    Tessel::Data::Json::JObject ConfigureJson;  // the parsed "Configure" document
    Tessel::Data::Json::JObject shopJson;       // its "ShopProduct" member
    Tessel::Data::Json::JObject levelData;      // "lvNum<level>" -> {"lvStar", "lvScore"}
    Tessel::Data::Json::JObject itemData;       // RewardType member name -> owned amount
    int openLv = 1;
    int _luckyTurnNum = 0, _receiveStar = 0, _startPackNum = 0;
    Tessel::Data::Json::JArray _helpAlreadyShow;
    int TotalStar = 0;
    std::vector<LevelStar> StarList;                 // one per group of ten levels up to maxLevel
    std::map<int, std::array<int, 2>> NeedStarList;  // level -> {level, stars} for results of 1..2 stars
    int keepNum = 0;                                 // moves bought to keep playing in this level
    BOOSTER_TYPE NowBoosterType = BOOSTER_TYPE::NONE;
    int64_t mapAdTime = 0;                   // unix seconds of the last map video (memory only)
    engine::Ref<IPopupOpener> getItemPopup;  // the reward popup's opener (scene data)
    engine::Ref<IPopupOpener> commonPopup;   // the message popup's opener (scene data)

    // ---- levels and stars ----
    /// "openedLv" as stored now (default 1).
    int GetOpendedLevel() const;
    void SaveOpendedLevel(int level);
    int GetLevelStar(int level) const;
    int GetLevelScore(int level) const;
    /// Records a level result: best score, stars (5 action points the first time a level reaches three),
    /// the star totals, then stores "levelData" and raises EventLevelChange.
    void SaveLevelStatistics(int level, int score, int star);
    void saveLevelData();
    /// Developer cheat: three stars for every level below the opened one (totals follow at the next load).
    void SetLevelStar();
    /// Levels 1..10 always; later ones when the group of ten before holds more than 27 stars.
    bool CanPlay(int level) const;
    int ReceiveStar() const { return _receiveStar; }
    void SetReceiveStar(int value);
    int NoReceiveStar() const { return TotalStar - _receiveStar; }
    int LuckyTurnNum() const { return _luckyTurnNum; }
    void SetLuckyTurnNum(int value);
    int StartPackNum() const { return _startPackNum; }
    void SetStartPackNum(int value);

    // ---- items and coins ----
    int GetItemAmount(RewardType rewardType) const;
    /// Sets and stores the amount; coins raise EventCoinChanged.
    void saveItemData(RewardType rewardType, int amount);
    void SetAmount(RewardType rewardType, int amount) { saveItemData(rewardType, amount); }
    /// Adds a signed amount, never below 0; a negative change of an amount of 0 does nothing.
    void ChangeItem(RewardType rewardType, int amount);
    int GetRowBreaker() const { return GetItemAmount(RewardType::RowBreaker); }
    int GetColumnBreaker() const { return GetItemAmount(RewardType::ColumnBreaker); }
    int GetRainbowBreaker() const { return GetItemAmount(RewardType::RainbowBreaker); }
    int GetOvenBreaker() const { return GetItemAmount(RewardType::OvenBreaker); }
    int GetPlayerCoin() const { return GetItemAmount(RewardType::PlayCoin); }
    int PlayerCoin() const { return GetPlayerCoin(); }
    void SaveRowBreaker(int number) { saveItemData(RewardType::RowBreaker, number); }
    void SaveColumnBreaker(int number) { saveItemData(RewardType::ColumnBreaker, number); }
    void SaveRainbowBreaker(int number) { saveItemData(RewardType::RainbowBreaker, number); }
    void SaveOvenBreaker(int number) { saveItemData(RewardType::OvenBreaker, number); }
    void SavePlayerCoin(int coin) { saveItemData(RewardType::PlayCoin, coin); }

    // ---- other ----
    /// Whether the tutorial of the loader's current level was shown.
    bool GetHelpShow() const;
    void SaveHelpShow();
    /// True when at least 600 s passed since the last map video (at once after every start).
    bool GetMapAdStatus() const;
    void SetAdTime();
    /// The goods array of a "ShopProduct" entry, or an absent array when there is none.
    Tessel::Data::Json::JArray GetProduct(const std::string& productId) const;

    /// The stored-key of a level's result ("lvNum12").
    static std::string LevelKey(int level);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<GameData>& r);

private:
    void Load();
    /// TotalStar, NeedStarList and StarList from the stored results.
    void RebuildStars();
    int MaxLevel() const;
    std::string _unreadableLevelData;  // stored "levelData" text that was not an object, not yet kept aside
    /// The level's result object, or absent when there is none (or it is not an object).
    Tessel::Data::Json::JObject LevelResult(int level) const;
};
