/*
 * Draws a weighted prize, turns the wheel to it and hands the prize to the reward popup. Awake
 * reads configuration and saved state, and Start then lays the prizes out. TurnWheel decides the
 * result and takes the payment before anything moves; Update only animates towards it and EndSpin
 * pays out. luckyConf, ItemLocal and refreshLevel belong together: after a change to amounts or
 * layout, FillSectors must run so that the cells show what EndSpin will pay. While _isStarted is
 * set, new spins, paid refreshes and closing are refused.
 */
#include "meta/daily/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/events/EventManager.h"
#include "game-data/events/StatEvent.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Popup.h"
#include "level-flow/TimeUtil.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/map/MapScene.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using Tessel::Localization::LocalizedUtil;
using Tessel::Security::PlayerPrefsAES;

namespace {
// The tip slides between the two y positions and sits at x -250, 0 or 250; the last two values are
// seconds.
constexpr float kTipSide = 250, kTipShownY = -600, kTipHiddenY = -1345, kTipMove = 0.2f, kTipHold = 1.0f;
constexpr float kBoxSpeed = 1.5f;
constexpr int kCoin = static_cast<int>(RewardType::PlayCoin);

void SetText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (engine::Text* t = label.Get()) t->text = value;
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
GameData* Data() {
    return GameData::Ins();
}
}  // namespace

// The level is clamped before the lookup: -1 costs 20 like level 0, and 7 costs 50 like level 3.
// The table needs one entry for each level up to kMaxRefreshLevel.
int FortuneWheelManager::RefreshCostOf(int level) {
    static constexpr std::array<int, 4> kCosts{20, 40, 50, 50};
    return kCosts[static_cast<size_t>(std::clamp(level, 0, kMaxRefreshLevel))];
}

// ---- set-up ----------------------------------------------------------------------------------------------

void FortuneWheelManager::Awake() {
    // Without game data the configuration is an empty object, so there are no prizes and a turn
    // costs 1.
    const GameData* data = Data();
    const JObject config = data ? data->ConfigureJson : JObject();
    // A copy: the amounts are rewritten per refresh level, the configuration stays as it was read.
    luckyConf = config["LuckySpin"].OptArray().Copy();
    TurnCost = config["LuckyCost"].OptInt(1);
    baseReward = config["LuckyBaseReward"].OptObject();
    // A player with no stored time reads 0, which lies before today, and so gets a free spin. The
    // flag is computed once for this popup and afterwards only cleared by TurnWheel.
    isFree = PlayerPrefsAES::GetLong(LAST_FREE_TIME, 0) < TimeUtil::Todaystamp();
    boxOn = JArray::OptParse(PlayerPrefsAES::GetString(BOX_ON, ""));
}

// The first loop shows the entries in configured order; RandomItemLocal then shuffles them and
// fills the cells again.
void FortuneWheelManager::Start() {
    Show(KaiGuaButton, MapScene::devTools);
    for (size_t i = 0; i < RewardItems.size(); ++i)
        if (RewardItem* cell = RewardItems[i].Get()) {
            const JToken entry = luckyConf[static_cast<int>(i)];
            cell->SetData(entry["itemId"].OptInt(0), entry["amount"].OptInt(0));
        }
    // The level has to be loaded before the next two calls, which derive the price and the amounts
    // from it. This is how a paid level survives closing the popup, although the layout is
    // shuffled anew.
    refreshLevel = PlayerPrefsAES::GetInt(LastCostAddLevel, 0);
    RefreshCost();
    RandomItemLocal();
    updateUI();
    engine::Ref<FortuneWheelManager> self(this);
    refreshId_ = EventManager::EventLuckyFresh().Register([self](auto&, const auto&) {
        if (FortuneWheelManager* wheel = self.Get()) wheel->OnRefresh();
    });
    if (luckyConf.Count() == 0) engine::Debug::LogWarning("lucky wheel: the configuration has no prizes");
}

void FortuneWheelManager::OnDestroy() {
    EventManager::EventLuckyFresh().Remove(refreshId_);
}

// A level outside 0..3 leaves the present price unchanged.
void FortuneWheelManager::RefreshCost() {
    if (refreshLevel >= 0 && refreshLevel <= kMaxRefreshLevel) refreshCoinCost = RefreshCostOf(refreshLevel);
}

// ---- buttons ---------------------------------------------------------------------------------------------

void FortuneWheelManager::TurnWheel() {
    // The prize is fixed here, before the wheel moves, and the animation cannot alter it.
    if (_isStarted) return;
    GameData* data = Data();
    if (!data) return;
    if (!isFree && data->GetItemAmount(RewardType::Coupon) < TurnCost) {
        CommonTip::Show(LocalizedUtil::t("Lucky_No_Coupon"));
        return;
    }
    // Update adds frame time to this clock, so without the reset the next spin would end at once.
    _currentLerpRotationTime = 0;
    currentIndex = getRandomValub();
    // The draw comes before counting and payment, so a draw without a prize costs neither a coupon
    // nor the free spin.
    if (currentIndex < 0) {
        engine::Debug::LogWarning("lucky wheel: the draw hit no prize; nothing is spun");
        CommonTip::Show("配置文件错误");
        return;
    }
    data->SetLuckyTurnNum(data->LuckyTurnNum() + 1);
    _isStarted = true;
    // The target is absolute, measured from angle 0, with 1800 degrees for five turns. Sector 2
    // lies at 112.5, which gives -1912.5.
    _finalAngle = -(_sectorsAngles[static_cast<size_t>(currentIndex)] + 1800);
    if (!isFree) {
        data->ChangeItem(RewardType::Coupon, -TurnCost);
    } else {
        isFree = false;
        // Storing the present time makes the test in Awake fail for the rest of the day.
        PlayerPrefsAES::SetLong(LAST_FREE_TIME, TimeUtil::Timestamp());
    }
}

// Raises the level, shuffles, then charges the old price. From level 0 the amounts become those of
// level 1, 20 coins are taken and the next refresh costs 40. At level 3 a further press still
// shuffles and costs 50, while level and amounts stay.
void FortuneWheelManager::TurnWheelByCoin() {
    if (_isStarted) return;
    GameData* data = Data();
    if (!data) return;
    if (data->GetPlayerCoin() < refreshCoinCost) {
        CommonTip::Show(LocalizedUtil::t("Gold_Not_Enough"));
        return;
    }
    // Must come before RandomItemLocal, which computes the amounts from refreshLevel.
    refreshLevel = std::min(refreshLevel + 1, kMaxRefreshLevel);
    RandomItemLocal();
    // refreshCoinCost still holds the price that was shown and checked above; it is replaced only
    // after the charge.
    data->ChangeItem(RewardType::PlayCoin, -refreshCoinCost);
    GameClient::StatEvent::幸运转轮刷新.Trigger();
    refreshCoinCost = RefreshCostOf(refreshLevel);
    PlayerPrefsAES::SetInt(LastCostAddLevel, refreshLevel);
    updateUI();
}

void FortuneWheelManager::CloseClick() {
    ButtonClickAudio();
    if (_isStarted) return;  // the popup stays while the wheel turns
    if (auto* popup = gameObject()->GetComponent<Popup>()) popup->Close();
}

void FortuneWheelManager::OpenTaskDialog() {
    if (IPopupOpener* opener = taskPop.Get()) opener->OpenPopup(true, true);
}

void FortuneWheelManager::ButtonClickAudio() {
    GameServices::Audio().ButtonClickAudio();
}

void FortuneWheelManager::KaiGuaClick() {
    // Start merely hides the button; the handler is published by name and therefore tests the
    // switch itself.
    if (!MapScene::devTools) return;
    if (GameData* data = Data()) data->ChangeItem(RewardType::Coupon, 100);
    updateUI();
}

// ---- the spin --------------------------------------------------------------------------------------------

int FortuneWheelManager::SectorOf(int r) const {
    // Each entry covers a half-open range of r. Weights 10, 20 and 70 give 0..9 to sector 0,
    // 10..29 to sector 1 and 30..99 to sector 2. A weight of 0 is never hit, and if the weights
    // add up to only 90, draws from 90 on return -1.
    int sum = 0;
    const int entries = std::min(luckyConf.Count(), kSectors);  // a draw names a sector: eight at most
    for (int i = 0; i < entries; ++i) {
        const int weight = luckyConf[i]["randomV"].OptInt(0);
        if (sum <= r && r < sum + weight) return i;
        sum += weight;
    }
    return -1;
}

// The only random step of the draw; SectorOf gives the same sector for the same number.
int FortuneWheelManager::getRandomValub() const {
    return SectorOf(engine::Random::Logic().Range(0, 100));
}

void FortuneWheelManager::Update() {
    if (!_isStarted) return;
    _currentLerpRotationTime += engine::Time::deltaTime();
    engine::GameObject* wheel = Circle.Get();
    // With no wheel object the angle equals the target, so the spin ends on its first frame and
    // the prize is still paid.
    const float angle = wheel ? wheel->transform()->localEulerAngles().z : _finalAngle;
    if (_currentLerpRotationTime <= maxLerpRotationTime && angle != _finalAngle) {
        const float t = _currentLerpRotationTime / maxLerpRotationTime;
        // The curve is flat at both ends, so the wheel starts and stops gently. Halfway, at t =
        // 0.5, it yields 0.5: a spin from 0 to -1912.5 then stands at -956.25.
        const float eased = t * t * t * (t * (6 * t - 15) + 10);
        if (wheel)
            wheel->transform()->SetLocalEulerAngles(
                engine::Vector3(0, 0, _startAngle + (_finalAngle - _startAngle) * eased));
        return;
    }
    EndSpin();
}

void FortuneWheelManager::EndSpin() {
    _isStarted = false;
    // Drops the full turns but keeps the sign: -1912.5 becomes -112.5, the same position on
    // screen, from which the next spin starts.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    // The sector is turned into a configuration entry. The paid refresh is refused during a spin,
    // so this is still the layout the draw was made on.
    const int prize = ItemLocal[static_cast<size_t>(currentIndex)];
    JArray list;
    const JToken entry = luckyConf[prize];
    // The prize is copied because OnRefresh later rewrites the amounts inside luckyConf, and the
    // won amount must not change with them.
    list.Add(entry.IsObject() ? entry.Copy() : JToken(JObject()));
    GetItemPopup::Show(list, false, nullptr);
    // Price and level fall back after each spin. The cells keep the raised amounts until the
    // reward popup triggers EventLuckyFresh and OnRefresh fills them again.
    refreshCoinCost = RefreshCostOf(0);
    refreshLevel = 0;
    PlayerPrefsAES::SetInt(LastCostAddLevel, 0);
    updateUI();
}

// ---- amounts and layout ----------------------------------------------------------------------------------

void FortuneWheelManager::ItemAmoutJson(int num) {
    // Coins are scaled from LuckySpinBase, which this never writes, so repeated calls do not
    // multiply up. A base of 100 gives 100, 100, 200 and 400 for num 1 to 4; any other prize
    // simply gets num as its amount.
    const GameData* data = Data();
    const JArray base = data ? data->ConfigureJson["LuckySpinBase"].OptArray() : JArray();
    for (int k = 0; k < luckyConf.Count(); ++k) {
        // The token refers to the entry inside luckyConf, so Set changes the configuration copy
        // itself.
        JToken entry = luckyConf[k];
        if (!entry.IsObject()) continue;
        if (entry["itemId"].OptInt(-1) == kCoin) {
            const int amount = base[k]["amount"].OptInt(0);
            entry.Set("amount", num >= 4 ? 4 * amount : num == 3 ? 2 * amount : amount);
        } else {
            entry.Set("amount", num);
        }
    }
}

// Uses the same ItemLocal mapping as EndSpin, which keeps the shown prize and the paid one equal.
void FortuneWheelManager::FillSectors() {
    for (size_t i = 0; i < RewardItems.size() && i < ItemLocal.size(); ++i)
        if (RewardItem* cell = RewardItems[i].Get()) {
            const JToken entry = luckyConf[ItemLocal[i]];
            cell->SetData(entry["itemId"].OptInt(0), entry["amount"].OptInt(0));
        }
}

// Swapping keeps ItemLocal a permutation of 0..7, so no prize is lost or doubled. Chances do not
// move with the prizes: if ItemLocal[0] becomes 5, sector 0 keeps the weight of entry 0 and pays
// entry 5.
void FortuneWheelManager::RandomItemLocal() {
    for (size_t i = 0; i < ItemLocal.size(); ++i)
        std::swap(ItemLocal[i], ItemLocal[static_cast<size_t>(engine::Random::Logic().Range(0, kSectors))]);
    if (refreshLevel < 0 || refreshLevel > kMaxRefreshLevel) return;
    ItemAmoutJson(refreshLevel + 1);
    FillSectors();
}

// Runs once for each landed reward cell; repeating it is harmless because the amounts are always
// computed from the base values.
void FortuneWheelManager::OnRefresh() {
    // The current level's amounts: a reward popup elsewhere cannot undo a refresh that was paid for.
    ItemAmoutJson(std::clamp(refreshLevel, 0, kMaxRefreshLevel) + 1);
    FillSectors();
}

void FortuneWheelManager::updateUI() {
    const GameData* data = Data();
    SetText(turnText, std::to_string(TurnCost));
    Show(free, isFree);
    Show(noFree, !isFree);
    SetText(couponText, "+" + std::to_string(data ? data->GetItemAmount(RewardType::Coupon) : 0));
    SetText(nowTurnNum, "*" + std::to_string(data ? data->LuckyTurnNum() : 0));
    SetText(refreshCostText, "x " + std::to_string(refreshCoinCost));
    checkBox();
}

// ---- boxes -----------------------------------------------------------------------------------------------

void FortuneWheelManager::checkBox() {
    // Rebuilds all boxes from the spin count and boxOn. With 12 spins and box 5 taken, box 5 shows
    // as opened, box 10 is lit and animated, and 20, 35 and 50 stay plain.
    const GameData* data = Data();
    const int turns = data ? data->LuckyTurnNum() : 0;
    // The three arrays run parallel to kMilestones and must keep its order.
    const std::array<engine::Ref<engine::Animator>*, 5> boxes{&box5, &box10, &box20, &box35, &box50};
    const std::array<engine::Ref<engine::GameObject>*, 5> lights{&light5, &light10, &light20, &light35,
                                                                 &light50};
    const std::array<engine::Ref<engine::GameObject>*, 5> opened{&boxOpen5, &boxOpen10, &boxOpen20,
                                                                 &boxOpen35, &boxOpen50};
    for (size_t k = 0; k < kMilestones.size(); ++k) {
        const int m = kMilestones[k];
        engine::Animator* box = boxes[k]->Get();
        if (box) {
            // Each box is first put back to its locked look, so nothing remains from an earlier
            // pass or cycle.
            box->gameObject()->SetActive(true);
            box->SetEnabled(false);
        }
        Show(*lights[k], false);
        Show(*opened[k], false);
        bool isOn = false;
        for (int i = 0; boxOn != nullptr && i < boxOn.Count(); ++i) isOn = isOn || boxOn[i].OptInt(-1) == m;
        // A taken box is tested before the spin count, otherwise it would light up again.
        if (isOn) {
            if (box) box->gameObject()->SetActive(false);
            Show(*opened[k], true);
        } else if (turns >= m) {
            if (box) {
                box->SetEnabled(true);
                box->speed = kBoxSpeed;
            }
            Show(*lights[k], true);
        }
    }
}

// Ends in one of three ways: a tip for a box already taken, a preview while spins are lacking, or
// the payout. The number is both the spins needed and the key into baseReward.
void FortuneWheelManager::GetBox(int box) {
    GameData* data = Data();
    if (!data) return;
    if (boxOn == nullptr) boxOn = JArray();
    for (int i = 0; i < boxOn.Count(); ++i)
        if (boxOn[i].OptInt(-1) == box) {
            CommonTip::Show(LocalizedUtil::t("Lucky_Box_Already_Open"));
            return;
        }
    const JArray list = baseReward[std::to_string(box)].OptArray();
    if (data->LuckyTurnNum() < box) {
        if (_showTip) return;  // one preview at a time
        _rewardCount = 0;
        for (size_t i = 0; i < Items.size() && static_cast<int>(i) < list.Count(); ++i)
            if (RewardItem* cell = Items[i].Get()) {
                cell->gameObject()->SetActive(true);
                cell->SetData(list[static_cast<int>(i)]["itemId"].OptInt(0),
                              list[static_cast<int>(i)]["amount"].OptInt(0));
                ++_rewardCount;
            }
        SetText(rewardText, LocalizedUtil::t("Lucky_Box_Reward", {box}));
        ShowTip(box);
        return;
    }
    GetItemPopup::Show(list, true, nullptr);
    // Four boxes already recorded make this the fifth, which ends the cycle. Fifty spins are
    // subtracted rather than the count being zeroed, so 57 leaves 7 and box 5 can be opened again
    // at once.
    if (boxOn.Count() >= static_cast<int>(kMilestones.size()) - 1) {
        boxOn.Clear();
        data->SetLuckyTurnNum(data->LuckyTurnNum() - kMilestones.back());
    } else {
        boxOn.Add(box);
    }
    PlayerPrefsAES::SetString(BOX_ON, boxOn.ToString());
    updateUI();
}

void FortuneWheelManager::ShowTip(int m) {
    engine::GameObject* tip = rewardTip.Get();
    // Leaves before _showTip is raised, since only TipTask lowers it and every later preview would
    // be blocked.
    if (!tip) return;
    _showTip = true;
    tip->SetActive(true);
    engine::Vector3 p = tip->transform()->localPosition();
    // Boxes 5 and 10 put the tip on the left, 20 in the middle, 35 and 50 on the right.
    p.x = m <= 10 ? -kTipSide : m >= 35 ? kTipSide : 0;
    tip->transform()->SetLocalPosition(p);
    StopCoroutine("TipTask");
    StartCoroutine(TipTask(m), "TipTask");
}

engine::Coroutine FortuneWheelManager::TipTask(int m) {
    (void)m;
    if (engine::GameObject* tip = rewardTip.Get())
        engine::Tweens::LocalMoveY(tip->transform(), kTipShownY, kTipMove);
    // The wait covers the slide as well as the hold: 0.2 + 1.0 seconds.
    co_await engine::WaitForSeconds(kTipMove + kTipHold);
    if (engine::GameObject* tip = rewardTip.Get())
        engine::Tweens::LocalMoveY(tip->transform(), kTipHiddenY, kTipMove);
    co_await engine::WaitForSeconds(kTipMove);
    // Lowered only after the tip has slid out, about 1.4 seconds after the start, so the next
    // preview cannot change cells still in view.
    _showTip = false;
    // All cells are hidden again, so a shorter list next time shows no leftovers.
    for (const auto& item : Items)
        if (RewardItem* cell = item.Get()) cell->gameObject()->SetActive(false);
}

void FortuneWheelManager::Describe(engine::Reflect<FortuneWheelManager>& r) {
    r.Base<engine::Behaviour>();
    r.Field("Circle", &FortuneWheelManager::Circle)
        .Field("couponText", &FortuneWheelManager::couponText)
        .Field("turnText", &FortuneWheelManager::turnText)
        .Field("nowTurnNum", &FortuneWheelManager::nowTurnNum)
        .Field("refreshCostText", &FortuneWheelManager::refreshCostText)
        .Field("RewardItems", &FortuneWheelManager::RewardItems)
        .Field("free", &FortuneWheelManager::free)
        .Field("noFree", &FortuneWheelManager::noFree)
        .Field("box5", &FortuneWheelManager::box5)
        .Field("light5", &FortuneWheelManager::light5)
        .Field("boxOpen5", &FortuneWheelManager::boxOpen5)
        .Field("box10", &FortuneWheelManager::box10)
        .Field("light10", &FortuneWheelManager::light10)
        .Field("boxOpen10", &FortuneWheelManager::boxOpen10)
        .Field("box20", &FortuneWheelManager::box20)
        .Field("light20", &FortuneWheelManager::light20)
        .Field("boxOpen20", &FortuneWheelManager::boxOpen20)
        .Field("box35", &FortuneWheelManager::box35)
        .Field("light35", &FortuneWheelManager::light35)
        .Field("boxOpen35", &FortuneWheelManager::boxOpen35)
        .Field("box50", &FortuneWheelManager::box50)
        .Field("light50", &FortuneWheelManager::light50)
        .Field("boxOpen50", &FortuneWheelManager::boxOpen50)
        .Field("Items", &FortuneWheelManager::Items)
        .Field("rewardTip", &FortuneWheelManager::rewardTip)
        .Field("rewardText", &FortuneWheelManager::rewardText)
        .Field("taskPop", &FortuneWheelManager::taskPop)
        .Field("KaiGuaButton", &FortuneWheelManager::KaiGuaButton)
        .Method("TurnWheel", &FortuneWheelManager::TurnWheel)
        .Method("TurnWheelByCoin", &FortuneWheelManager::TurnWheelByCoin)
        .Method("GetBox", &FortuneWheelManager::GetBox)
        .Method("CloseClick", &FortuneWheelManager::CloseClick)
        .Method("OpenTaskDialog", &FortuneWheelManager::OpenTaskDialog)
        .Method("ButtonClickAudio", &FortuneWheelManager::ButtonClickAudio)
        .Method("KaiGuaClick", &FortuneWheelManager::KaiGuaClick);
}
