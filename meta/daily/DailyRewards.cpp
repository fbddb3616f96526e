/*
 * Keeps the sign-in week in encrypted preferences: the drawn list, its end, the count of signed
 * days and the time of the last sign-in. Start loads the stored list and either checks it or draws
 * a first one. From then on the status is worked out from the stored time at each call, not
 * cached. A caller should run CheckMakeList before reading the status or the day count, since a
 * new draw sets the count back to 0.
 */
#include "meta/daily/DailyRewards.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/resources/UResources.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/data/GameEnums.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/TimeUtil.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using Tessel::Localization::LocalizedUtil;
using Tessel::Security::PlayerPrefsAES;

namespace {
engine::Ref<DailyRewards>& InsSlot() {
    static engine::Ref<DailyRewards> ins;
    return ins;
}
// Cuts a unix time back to 00:00 of its day, using the engine's time zone offset.
int64_t StartOfLocalDay(int64_t unix) {
    return engine::DateTime::FromUnix(unix, engine::Time::TimeZoneOffset()).StartOfDayUnix();
}
}  // namespace

DailyRewards* DailyRewards::instance() {
    return InsSlot().Get();
}

// Each step adds 27 hours to a midnight, which lands at about 03:00 of the next day, and cuts back
// to 00:00. With `days` 0 the result is the midnight that began the day of `unix`.
int64_t DailyRewards::MidnightAfter(int64_t unix, int days) {
    int64_t midnight = StartOfLocalDay(unix);
    // A day and a few hours on, then back to that day's start: calendar days, whatever their length.
    for (int d = 0; d < days; ++d) midnight = StartOfLocalDay(midnight + ONEDAY + 3 * 3600);
    return midnight;
}

void DailyRewards::Awake() {
    if (!InsSlot().Get()) InsSlot() = engine::Ref<DailyRewards>(this);
    // Sizes the table first, so that the loop can index every reward type; icons already set by
    // the scene are kept.
    rewardSprit.resize(kRewardTypeCount);
    for (int t = 0; t < kRewardTypeCount; ++t)
        if (!rewardSprit[static_cast<size_t>(t)])
            rewardSprit[static_cast<size_t>(t)] = UResources::Load<engine::Sprite>(
                "Sprites/UI/reward_" + RewardTypeName(static_cast<RewardType>(t)));
}

void DailyRewards::Start() {
    const GameData* data = GameData::Ins();
    _rewardList = data ? data->ConfigureJson["DailyReward"].OptObject() : JObject();
    if (_rewardList == nullptr) _rewardList = JObject();
    // Without a stored list the text is empty, the count is 0 and the first week is drawn.
    makeList = JObject::OptParse(PlayerPrefsAES::GetString(MAKE_LIST, ""));
    if (makeList.Count() > 0)
        CheckMakeList();
    else
        MakeList();
}

void DailyRewards::OnDestroy() {
    if (InsSlot().Get() == this) InsSlot().Reset();
}

// The zero test has to come first, or a player who never signed would fall through to Break.
// `today - 1` is the last second of yesterday, so its day start is yesterday's midnight: a sign-in
// on Monday at 00:10 still gives CanGet on Tuesday at 23:50, and Break from Wednesday on.
DailyStatus DailyRewards::dailyStatus() const {
    const int64_t t = PlayerPrefsAES::GetLong(LAST_REWARD_TIME, 0);
    const int64_t today = TimeUtil::Todaystamp();
    if (t == 0) return DailyStatus::CanGet;
    if (t >= today) return DailyStatus::AlreadyGet;
    // Since yesterday's local midnight: a calendar day back, not 86400 s.
    if (t >= StartOfLocalDay(today - 1)) return DailyStatus::CanGet;
    return DailyStatus::Break;
}

int DailyRewards::DayNum() const {
    return PlayerPrefsAES::GetInt(LAST_DAY_NUM, 0);
}

// Pools are numbered from 1 and entries from 0: pool "1" fills entry "0", pool "8" entry "7".
// LAST_REWARD_TIME is left alone, so after a missed day the status stays Break until the next
// sign-in.
void DailyRewards::MakeList() {
    if (makeList == nullptr) makeList = JObject();
    for (int k = 0; k < kEntries; ++k) {
        const JArray pool = _rewardList[std::to_string(k + 1)].OptArray();
        const int pick = engine::Random::Logic().Range(0, pool.Count());
        if (pool.Count() == 0) {
            engine::Debug::LogWarning("sign-in: pool " + std::to_string(k + 1) +
                                      " is empty; its entry draws nothing");
            // Removes what an earlier week left under this key; getReward then pays an empty
            // object for it.
            makeList.Remove(std::to_string(k));
            continue;
        }
        makeList.Add(std::to_string(k), JToken(pool[pick]).Copy());
    }
    PlayerPrefsAES::SetLong(END_TIME, MidnightAfter(TimeUtil::Timestamp(), kWeekDays));
    PlayerPrefsAES::SetString(MAKE_LIST, makeList.ToString());
    PlayerPrefsAES::SetInt(LAST_DAY_NUM, 0);
}

void DailyRewards::CheckMakeList() {
    const int day = DayNum();
    if (day == 0) return;  // an unsigned list keeps its rewards however old it is
    const DailyStatus status = dailyStatus();
    // A list drawn on a Monday ends at 00:00 of the next Monday.
    const bool ended = PlayerPrefsAES::GetLong(END_TIME, 0) < TimeUtil::Timestamp();
    // A week signed to its seventh day has nothing left to pay: a later day starts a new one.
    const bool used = day >= kWeekDays && status != DailyStatus::AlreadyGet;
    if (ended || status == DailyStatus::Break || used) MakeList();
}

// Does not check the status, so the caller must do that first. `dayNum` counts from 0: 2 pays
// entry 2, while 6 pays entries 6 and 7.
JArray DailyRewards::getReward(int dayNum) {
    JArray list;
    auto entry = [this](int k) {
        JToken e = makeList[std::to_string(k)];
        return e.IsObject() ? JToken(e).Copy() : JToken(JObject());
    };
    if (dayNum == kWeekDays - 1) {
        list.Add(entry(6));
        list.Add(entry(7));
    } else {
        list.Add(entry(dayNum));
    }
    PlayerPrefsAES::SetLong(LAST_REWARD_TIME, TimeUtil::Timestamp());
    PlayerPrefsAES::SetInt(LAST_DAY_NUM, DayNum() + 1);
    if (GameServices::Get<IVIPManager>().isVip()) {
        CommonTip::Show(LocalizedUtil::t("DailyReward_Vip_Tip"));
        // Doubles the copies made above, 5 becoming 10, so the stored week list keeps its single
        // amounts.
        for (int i = 0; i < list.Count(); ++i) list[i].Set("amount", list[i]["amount"].OptInt(0) * 2);
    }
    return list;
}

void DailyRewards::Describe(engine::Reflect<DailyRewards>& r) {
    r.Base<engine::Behaviour>();
    r.Field("rewardSprit", &DailyRewards::rewardSprit);
}
