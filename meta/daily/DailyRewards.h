#pragma once
// The seven-day sign-in's model and the reward icon table that every reward icon of the game reads
// (rewardSprit[type] for each RewardType). The first instance is DailyRewards::instance(), cleared when it is
// destroyed.
//
// A week list of eight rewards is drawn from the configuration's pools ("DailyReward" "1".."8"); day d
// (1..7) pays entry d - 1, day 7 also entry 7. One sign-in per local calendar day; a missed day breaks the
// week, which then starts again at day 1. The list is drawn anew when a signed week has run out (its end
// is the local midnight seven days after the day it was drawn), after a missed day, and the day after its
// seventh day was signed.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "framework/json/JToken.h"

enum class DailyStatus : int32_t { None = 0, CanGet = 1, AlreadyGet = 2, Break = 3 };

template <>
struct engine::EnumNames<DailyStatus> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "None"}, {1, "CanGet"}, {2, "AlreadyGet"}, {3, "Break"}};
    }
};

class DailyRewards : public engine::Behaviour {
public:
    static DailyRewards* instance();

    static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
    static constexpr const char* LAST_DAY_NUM = "LastDayNum";
    static constexpr const char* MAKE_LIST = "MakeList";
    static constexpr const char* END_TIME = "EndTime";
    static constexpr int64_t ONEDAY = 86400;
    static constexpr int kWeekDays = 7;
    static constexpr int kEntries = 8;

    /// Indexed by RewardType number; slots the scene leaves empty take "Sprites/UI/reward_<member name>".
    std::vector<std::shared_ptr<engine::Sprite>> rewardSprit;
    Tessel::Data::Json::JObject _rewardList;  // the configuration's pools
    Tessel::Data::Json::JObject makeList;     // the week list, "0".."7"

    /// With t the last sign-in and T today's local midnight: never signed or signed since yesterday's
    /// local midnight: CanGet; signed today: AlreadyGet; else Break.
    DailyStatus dailyStatus() const;
    /// Days signed in within the current week list (stored).
    int DayNum() const;
    bool IsGetReward() const { return dailyStatus() == DailyStatus::AlreadyGet; }
    /// Draws a new week list: counter 0, ending at the local midnight seven days after today.
    void MakeList();
    /// Draws anew when a signed week has run out, was broken, or was signed to its end before today.
    void CheckMakeList();
    /// Records today's sign-in of day `dayNum` + 1 and returns its reward list (a copy; doubled for VIP).
    Tessel::Data::Json::JArray getReward(int dayNum);

    /// The local midnight `days` calendar days after the one that began the day of `unix`.
    static int64_t MidnightAfter(int64_t unix, int days);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<DailyRewards>& r);
};
