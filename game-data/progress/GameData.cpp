/*
 * Holds the player's level results, stars, items and counters in memory and writes changes through
 * to PlayerPrefsAES. Load fills the members in Awake, and the getters for stars, scores and items
 * then answer from memory. The results in `levelData` are the source; TotalStar, StarList and
 * NeedStarList are derived from them, built whole by RebuildStars and then adjusted by
 * SaveLevelStatistics, so a change to the counting rules belongs in both. Changes to results and
 * coins are announced through EventManager.
 */
#include "game-data/progress/GameData.h"

#include <algorithm>
#include <climits>
#include <set>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/resources/UResources.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/data/Constants.h"
#include "game-data/events/EventManager.h"
#include "game-data/level/LevelFileReader.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/services/GameServices.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using Tessel::Security::PlayerPrefsAES;

namespace {
// The warning in Load spells this number out, so the two change together.
constexpr int kDefaultMaxLevel = 100;
}

// RebuildStars strips the same prefix and parses the rest back into a number, so the key must
// remain prefix plus decimal level.
std::string GameData::LevelKey(int level) {
    return std::string(Configure::level_number) + std::to_string(level);
}

// ---- loading ----------------------------------------------------------------------------------------------

void GameData::Awake() {
    if (!ClaimInstance()) return;
    Load();
}

void GameData::OnDestroy() {
    ReleaseInstance();
}

int GameData::MaxLevel() const {
    if (Configure* c = Configure::instance()) return c->maxLevel;
    return kDefaultMaxLevel;
}

void GameData::Load() {
    // The purchase module refreshes its pending orders; nothing here waits for the answer.
    GameServices::Client().IAP().UpdateProducts(nullptr);

    if (auto text = UResources::Load<engine::TextAsset>("Configure")) {
        ConfigureJson = JObject::OptParse(text->text);
    } else {
        engine::Debug::LogError("GameData: no \"Configure\" resource; the configuration reads as empty");
        ConfigureJson = JObject();
    }
    shopJson = ConfigureJson["ShopProduct"].OptObject();

    if (!Configure::instance()) engine::Debug::LogWarning("GameData: no Configure yet; 100 levels assumed");
    openLv = PlayerPrefsAES::GetInt(Configure::opened_level, 1);
    // Stored results that do not read as an object are kept aside before a result writes over them.
    const std::string storedLevels = PlayerPrefsAES::GetString(Configure::level_data, "");
    // The null fallback tells text that cannot be read apart from a valid object without results.
    levelData = JObject::OptParse(storedLevels, nullptr);
    _unreadableLevelData = levelData == nullptr && !storedLevels.empty() ? storedLevels : std::string();
    // From here on `levelData` is never null, so the methods below index it without a check.
    if (levelData == nullptr) levelData = JObject();

    itemData = JObject();
    for (int t = 0; t < kRewardTypeCount; ++t) {
        // The name is both the key in `itemData` and the preference key, so renaming a kind would
        // orphan the amount already stored under it.
        std::string name = RewardTypeName(static_cast<RewardType>(t));
        itemData.Add(name, PlayerPrefsAES::GetInt(name, 0));
    }
    _luckyTurnNum = PlayerPrefsAES::GetInt(LUCKY_TURN_NUM, 0);
    _receiveStar = PlayerPrefsAES::GetInt(RECEIVE_STAR, 0);
    // Needs `openLv` and `levelData`, so it runs after both are loaded.
    RebuildStars();
    _helpAlreadyShow = JArray::OptParse(PlayerPrefsAES::GetString(HELP_ALREADY_SHOW, "[]"));
    _startPackNum = PlayerPrefsAES::GetInt(START_PACK_NUM, 0);
}

void GameData::RebuildStars() {
    // Every stored result counts, also those at or above the opened level (the last level won, the debug
    // level), so no star is lost at a restart. Opened levels without a result count as 0 stars.
    const int maxLevel = MaxLevel();
    // A set, because a level below the opened one usually has a stored result too; listed twice,
    // its stars would be counted twice.
    std::set<int> levels;
    for (int level = 1; level < openLv && level <= maxLevel; ++level) levels.insert(level);
    const std::string prefix = Configure::level_number;
    for (const std::string& key : levelData.Keys()) {
        int level = 0;
        // Matches the prefix at the start of the key only; a key whose remainder is not a number
        // of at least 1 is skipped.
        if (key.rfind(prefix, 0) == 0 && LevelFileReader::ParseInt(key.substr(prefix.size()), &level) &&
            level >= 1)
            levels.insert(level);
    }
    TotalStar = 0;
    NeedStarList.clear();
    for (int level : levels) {
        // With openLv 8, level 7 without a result is listed as needing stars, level 8 with 2 stars
        // is listed too, and level 8 with a stored 0 is not. Three stars count in the total only.
        int stars = GetLevelStar(level);
        TotalStar += stars;
        // A result of 0 stars above the opened level was never a passed level.
        if (stars <= 2 && (level < openLv || stars >= 1)) NeedStarList[level] = {level, stars};
    }
    StarList.clear();
    // A maxLevel of 25 gives the groups 1..10, 11..20 and 21..25. Entry i starts at level 10 * i +
    // 1, which SaveLevelStatistics and CanPlay rely on when they compute an index.
    for (int first = 1; first <= maxLevel; first += 10) {
        int last = std::min(first + 9, maxLevel);
        int sum = 0;
        for (int level = first; level <= last; ++level) sum += GetLevelStar(level);
        StarList.emplace_back(first, last, sum);
    }
}

// ---- levels and stars -------------------------------------------------------------------------------------

int GameData::GetOpendedLevel() const {
    return PlayerPrefsAES::GetInt(Configure::opened_level, 1);
}

void GameData::SaveOpendedLevel(int level) {
    openLv = level;
    PlayerPrefsAES::SetInt(Configure::opened_level, level);
}

// Callers must test for null before reading a member.
JObject GameData::LevelResult(int level) const {
    // A stored member that is not an object (a damaged save) reads as no result.
    return levelData[LevelKey(level)].GetObject();
}

int GameData::GetLevelStar(int level) const {
    JObject result = LevelResult(level);
    return result == nullptr ? 0 : result[Configure::level_star].OptInt(0);
}

int GameData::GetLevelScore(int level) const {
    JObject result = LevelResult(level);
    return result == nullptr ? 0 : result[Configure::level_score].OptInt(0);
}

// Score and stars are improved independently: a stored 500 points with 2 stars, followed by 400
// points with 3 stars, becomes 500 points with 3 stars.
void GameData::SaveLevelStatistics(int level, int score, int star) {
    JObject result = LevelResult(level);
    if (result == nullptr) result = JObject();
    if (result[Configure::level_score].OptInt(0) < score) result.Add(Configure::level_score, score);
    int old = result[Configure::level_star].OptInt(0);
    if (old < star) {
        // Reached only when the stars rise, so repeating a level already stored with 3 stars adds
        // no action points.
        if (star == 3) GameServices::ActionPoints().AddAP(false, Constants::PassLevelGetAP, false);
        result.Add(Configure::level_star, star);
        // Only the gain is added: going from 1 star to 3 adds 2.
        TotalStar += star - old;
        // Levels outside the star groups (the debug level, levels above maxLevel) have no group.
        size_t group = level >= 1 ? static_cast<size_t>((level - 1) / 10) : StarList.size();
        // Level 20 gives 19 / 10 = 1, the group 11..20, and level 21 gives 2. A level below 1 was
        // given the list's size, so it fails this test.
        if (group < StarList.size()) StarList[group].StarNum += star - old;
        if (star < 3)
            NeedStarList[level] = {level, star};
        else
            NeedStarList.erase(level);
    }
    levelData.Add(LevelKey(level), result);
    saveLevelData();
    // Triggered last, so handlers find the totals updated and the result stored.
    EventManager::EventLevelChange().Trigger();
}

void GameData::saveLevelData() {
    if (!_unreadableLevelData.empty()) {
        const std::string aside = std::string(Configure::level_data) + kAsideSuffix;
        // Must come before the write at the end, which replaces the unreadable text under its own
        // key.
        PlayerPrefsAES::SetString(aside, _unreadableLevelData);
        engine::Debug::LogError(std::string("GameData: the stored \"") + Configure::level_data +
                                "\" is not an object; kept aside as \"" + aside +
                                "\" before new results replace it");
        // Once cleared, later saves skip this step and do not write or log the copy again.
        _unreadableLevelData.clear();
    }
    PlayerPrefsAES::SetString(Configure::level_data, levelData.ToString());
}

// Gives 3 stars to each level below the opened one: with 6 opened, levels 1 to 5. Other members of
// a stored result, such as its score, stay.
void GameData::SetLevelStar() {
    int opened = GetOpendedLevel();
    for (int level = 1; level < opened; ++level) {
        JObject result = LevelResult(level);
        if (result == nullptr) result = JObject();
        result.Add(Configure::level_star, 3);
        levelData.Add(LevelKey(level), result);
    }
    saveLevelData();
}

bool GameData::CanPlay(int level) const {
    if (level >= 1 && level <= 10) return true;
    if (level < 1) return false;
    // Levels 11 to 20 look at group 0 and need at least 28 of its 30 possible stars; level 21
    // looks at group 1. Levels 1 to 10 have returned already, as their index would be -1 and wrap
    // to a huge size_t.
    size_t before = static_cast<size_t>((level - 1) / 10 - 1);
    return before < StarList.size() && StarList[before].StarNum > 27;
}

void GameData::SetReceiveStar(int value) {
    _receiveStar = value;
    PlayerPrefsAES::SetInt(RECEIVE_STAR, value);
}

void GameData::SetLuckyTurnNum(int value) {
    _luckyTurnNum = value;
    PlayerPrefsAES::SetInt(LUCKY_TURN_NUM, value);
}

void GameData::SetStartPackNum(int value) {
    _startPackNum = value;
    PlayerPrefsAES::SetInt(START_PACK_NUM, value);
}

// ---- items and coins --------------------------------------------------------------------------------------

int GameData::GetItemAmount(RewardType rewardType) const {
    std::string name = RewardTypeName(rewardType);
    return name.empty() ? 0 : itemData[name].OptInt(0);
}

// `amount` is the new total, not a difference; ChangeItem works out the total first.
void GameData::saveItemData(RewardType rewardType, int amount) {
    std::string name = RewardTypeName(rewardType);
    if (name.empty()) {
        // A reward of an unknown kind (configuration or server data) is not stored under a made-up key.
        engine::Debug::LogError("GameData: no item of kind " + std::to_string(static_cast<int>(rewardType)));
        return;
    }
    itemData.Add(name, amount);
    PlayerPrefsAES::SetInt(name, amount);
    // Comes after both writes, so a handler that asks for the coins gets the new amount.
    if (rewardType == RewardType::PlayCoin) EventManager::EventCoinChanged().Trigger();
}

void GameData::ChangeItem(RewardType rewardType, int amount) {
    if (!IsRewardType(static_cast<int>(rewardType))) {
        engine::Debug::LogError("GameData: no item of kind " + std::to_string(static_cast<int>(rewardType)));
        return;
    }
    int owned = GetItemAmount(rewardType);
    // Nothing is left to take, so no write and no coin event follow.
    if (amount < 0 && owned == 0) return;
    // Added in 64 bits, since INT_MAX + 1 would overflow an int; the clamp then keeps INT_MAX.
    // Owning 3 and taking 5 leaves 0 without an error, so a caller that spends must check the
    // amount beforehand.
    long long sum = static_cast<long long>(owned) + amount;
    saveItemData(rewardType, static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
}

// ---- other ------------------------------------------------------------------------------------------------

namespace {
int CurrentLevel() {
    LevelLoader* loader = LevelLoader::instance();
    return loader ? loader->level : 0;
}
}  // namespace

// Help is remembered per level number, taken from LevelLoader at the moment of the call, so the
// level must be set before asking or saving. Without a loader the number is 0.
bool GameData::GetHelpShow() const {
    return _helpAlreadyShow.Contains(JToken(CurrentLevel()));
}

void GameData::SaveHelpShow() {
    _helpAlreadyShow.Add(JToken(CurrentLevel()));
    PlayerPrefsAES::SetString(HELP_ALREADY_SHOW, _helpAlreadyShow.ToString());
}

bool GameData::GetMapAdStatus() const {
    // The bound is inclusive: the status turns true exactly kMapAdInterval seconds after
    // SetAdTime, which keeps the time in memory only.
    return engine::Time::UnixSeconds() >= mapAdTime + kMapAdInterval;
}

void GameData::SetAdTime() {
    mapAdTime = engine::Time::UnixSeconds();
}

JArray GameData::GetProduct(const std::string& productId) const {
    JToken goods = shopJson[productId];
    // An unknown product, or one whose entry is not an array, gives a null array, which a caller
    // can tell from an empty list of goods.
    return goods.IsArray() ? goods.AsArray() : JArray(nullptr);
}

void GameData::Describe(engine::Reflect<GameData>& r) {
    r.Base<engine::Behaviour>();
    r.Field("getItemPopup", &GameData::getItemPopup).Field("commonPopup", &GameData::commonPopup);
}
