/*
 * Keeps the mail list as JSON in the preferences, rebuilds it once per run and adds a gift mail
 * after a long absence. Awake restores the list and then registers a listener that saves later
 * changes; Start compares the quit time stamped by an earlier OnDestroy with today. Both times are
 * local ticks on the same scale, so they can be subtracted.
 */
#include "game-data/mail/PlayerFlyBack.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/json/JToken.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/data/Defines.h"
#include "game-data/services/GameServices.h"

using GameClient::Defines;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using Tessel::Security::PlayerPrefsAES;

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01
}  // namespace

int64_t PlayerFlyBack::LocalTicks(const engine::DateTime& local) {
    // The offset is in seconds like `unix`, so it is added before scaling: an offset of 3600 moves
    // the result by 36'000'000'000 ticks.
    return (local.unix + local.offset) * kTicksPerSecond + kUnixEpochTicks;
}

int64_t PlayerFlyBack::DaysAway(int64_t lastQuitTicks, const engine::DateTime& now) {
    int64_t midnight = (now.StartOfDayUnix() + now.offset) * kTicksPerSecond + kUnixEpochTicks;
    // After quitting at 18:00 on the 1st, any time on the 4th gives 2 days and 6 hours, so 2; the
    // 5th gives 3. Quitting earlier today gives a negative part of a day, which truncates to 0.
    return (midnight - lastQuitTicks) / kTicksPerDay;
}

void PlayerFlyBack::ResetRun() {
    if (changedListener_) GameServices::Mail().RemoveChangedListener(changedListener_);
    changedListener_ = 0;
    isAwaked = false;
}

void PlayerFlyBack::Awake() {
    // The flag is static, so a second component in the same run does not add the stored mails
    // again.
    if (isAwaked) return;
    isAwaked = true;
    Restore();
}

void PlayerFlyBack::Restore() {
    IMailList& mails = GameServices::Mail();
    JArray cache = JArray::OptParse(engine::PlayerPrefs::GetString(Defines::MailCache, ""));
    for (JToken element : cache) {
        if (!element.IsArray()) continue;
        auto mail = std::make_shared<MailInfo>();
        for (JToken item : element.AsArray()) {
            if (!item.IsObject()) continue;
            mail->itemInfos.emplace_back(static_cast<RewardType>(item["RewardType"].OptInt(0)),
                                         item["Count"].OptInt(0));
        }
        // The listener is registered only after this loop; earlier, a half-restored list could be
        // written over the full cache.
        mails.AddMail(mail);
    }
    // From now on every change of the list is stored at once.
    changedListener_ = mails.AddChangedListener([] { SaveMailCache(); });
}

void PlayerFlyBack::Start() {
    int64_t last = PlayerPrefsAES::GetLong(Defines::LastQuitTime, 0);
    // 0 means no quit time was stored; counted as a date, it would look like centuries away.
    if (last == 0) return;
    int64_t days = DaysAway(last, engine::Time::LocalNow());
    bool backOnce = PlayerPrefsAES::GetBool(Defines::alreadyBackOnce, false);
    int threshold = backOnce ? Defines::otherBackShowDays : Defines::firstBackShowDays;
    if (days >= threshold) {
        SendRewardMail();
        // The gift counts as given only once it is stored with the list.
        if (SaveMailCache())
            PlayerPrefsAES::SetBool(Defines::alreadyBackOnce, true);
        else
            engine::Debug::LogWarning("PlayerFlyBack: no mail list; the returning-player gift waits");
    }
    GameServices::MailRedPoint().SetRedPointState(GameServices::Mail().GetMailListCount() > 0);
}

void PlayerFlyBack::OnDestroy() {
    PlayerPrefsAES::SetLong(Defines::LastQuitTime, LocalTicks(engine::Time::LocalNow()));
    SaveMailCache();
}

void PlayerFlyBack::SendRewardMail() {
    auto mail = std::make_shared<MailInfo>();
    mail->itemInfos = {
        {RewardType::SingleBreaker, 2}, {RewardType::RowBreaker, 2}, {RewardType::ColumnBreaker, 2}};
    GameServices::Mail().AddMail(mail);
}

bool PlayerFlyBack::SaveMailCache() {
    if (!GameServices::Has<IMailList>()) return false;
    JArray cache;
    for (const MailInfoPtr& mail : GameServices::Mail().GetMailList()) {
        JArray items;
        if (mail)
            for (const ItemInfo& info : mail->itemInfos)
                items.Add(JObject{{"RewardType", static_cast<int32_t>(info.type)},
                                  {"Count", static_cast<int32_t>(info.count)}});
        // A null mail is stored as an empty array, which Restore reads back as a mail without
        // items.
        cache.Add(items);
    }
    engine::PlayerPrefs::SetString(Defines::MailCache, cache.ToString());
    return true;
}
