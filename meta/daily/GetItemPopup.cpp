/*
 * Credits a list of rewards and then plays it out as cells flying to the coin counter or the bag.
 * Show parks the request in static fields and opens the popup; Awake copies it into the instance
 * and Start credits it. The items are therefore owned before any button is pressed, and GetClick
 * only starts the flight. If an offer was requested, a watched video credits the list again and
 * flies the cells a second time. The paths end in CloseClick, which runs the caller's callback
 * once.
 */
#include "meta/daily/GetItemPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/events/EventManager.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Popup.h"
#include "meta/map/ActionPointManager.h"
#include "meta/settings/RewardVideo.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JToken;
using Tessel::Localization::LocalizedUtil;

namespace {
class ItemPopupService : public IGetItemPopup {
public:
    void Show(const JArray& re, bool showAd, std::function<void()> closeCb) override {
        GetItemPopup::Show(re, showAd, std::move(closeCb));
    }
};
// Has static storage, so the pointer handed to Register stays valid while the program runs.
ItemPopupService gService;

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

void GetItemPopup::RegisterService() {
    GameServices::Register<IGetItemPopup>(&gService);
}

// The request must be stored before OpenPopup, because Awake reads it from the static fields.
// There is one slot: another Show before that Awake replaces the request.
void GetItemPopup::Show(const JArray& re, bool showAd, std::function<void()> closeCb) {
    _rewards = re;
    _showAd = showAd;
    _closeCb = std::move(closeCb);
    GameData* data = GameData::Ins();
    IPopupOpener* opener = data ? data->getItemPopup.Get() : nullptr;
    if (opener) {
        opener->OpenPopup(false, false);
        return;
    }
    engine::Debug::LogError("GetItemPopup: no reward popup to open; the reward is credited without it");
    // Without an opener no popup would ever reach Start, so the reward is credited and the
    // callback run right here.
    Credit(_rewards);
    // A copy is called, so a callback that calls Show again can replace _closeCb without
    // destroying the function being run.
    if (auto cb = _closeCb) cb();
}

// Bad entries are logged and skipped while the rest are still credited. The result lists only what
// was really credited, so the cells never show a refused entry.
std::vector<GetItemPopup::Entry> GetItemPopup::Credit(const JArray& rewards) {
    std::vector<Entry> credited;
    GameData* data = GameData::Ins();
    if (!data || rewards == nullptr) return credited;
    for (JToken entry : rewards) {
        if (!entry.IsObject()) {
            engine::Debug::LogError("GetItemPopup: no item of kind in " + entry.ToString());
            continue;
        }
        const int type = entry["itemId"].OptInt(-1);
        // The number is checked before it is cast to RewardType below.
        if (!IsRewardType(type)) {
            engine::Debug::LogError("GetItemPopup: no item of kind " + entry["itemId"].ToString());
            continue;
        }
        const int amount = entry["amount"].OptInt(0);
        // Stops zero and negative amounts, so a reward entry cannot lower a balance.
        if (amount < 1) {
            engine::Debug::LogError("GetItemPopup: no amount to credit in " + entry.ToString());
            continue;
        }
        ActionPointManager* points = ActionPointManager::Ins();
        // Infinite action points are counted in periods by their manager; if there is none, they
        // go through ChangeItem like other items.
        if (static_cast<RewardType>(type) == RewardType::InfiniteAP && points)
            points->AddInfinitePeriods(amount);
        else
            data->ChangeItem(static_cast<RewardType>(type), amount);
        credited.emplace_back(type, amount);
    }
    return credited;
}

// Taking copies keeps an open popup independent of a later Show.
void GetItemPopup::Awake() {
    rewards_ = _rewards;
    showAd_ = _showAd;
    closeCb_ = _closeCb;
}

void GetItemPopup::ShowCoins() {
    if (engine::Text* text = coinAmount.Get())
        if (GameData* data = GameData::Ins())
            text->text = std::to_string(data->GetItemAmount(RewardType::PlayCoin));
}

void GetItemPopup::Start() {
    // Must run before Credit, or the counter would already include the reward before its coins
    // have landed.
    ShowCoins();  // the balance before the reward, until the coins land
    _count = 0;
    for (const Entry& entry : Credit(rewards_)) {
        // A list longer than the cells is credited whole; the cells show its start.
        if (_count >= static_cast<int>(items.size())) continue;
        RewardItem* cell = items[static_cast<size_t>(_count)].Get();
        if (!cell) continue;
        cell->SetData(entry.first, entry.second);
        // Both the cell's holder and the row around it are switched on, since a cell stays
        // invisible under an inactive parent.
        if (engine::Transform* holder = cell->transform()->parent()) {
            holder->gameObject()->SetActive(true);
            if (engine::Transform* row = holder->parent()) row->gameObject()->SetActive(true);
        }
        // Counts the filled cells; the flights and the offer go through exactly this many.
        ++_count;
    }
}

// Shrinking and moving run side by side for kFlyTime. After landing the cell is hidden, the coin
// counter refreshed and the event sent; onDone follows after a short pause.
void GetItemPopup::itemFly(RewardItem* cell, engine::Transform* target, std::function<void()> onDone) {
    engine::Transform* t = cell->transform();
    engine::Ref<RewardItem> flying(cell);
    engine::Ref<GetItemPopup> self(this);
    engine::Tweens::Scale(t, {0.5f, 0.5f, 1}, kFlyTime).SetEase(engine::Ease::InQuint);
    engine::TweenSequence flight = engine::Tweens::Sequence();
    flight.Append(engine::Tweens::Move(t, target->position(), kFlyTime).SetEase(engine::Ease::InBack));
    flight.AppendCallback([flying, self] {
        if (RewardItem* c = flying.Get()) c->gameObject()->SetActive(false);
        if (GetItemPopup* popup = self.Get()) popup->ShowCoins();
        EventManager::EventLuckyFresh().Trigger();
    });
    flight.AppendInterval(kLandPause);
    if (onDone) flight.AppendCallback(std::move(onDone));
    flight.SetTarget(gameObject());
}

// pulse marks the first flight, which also makes its targets throb.
void GetItemPopup::FlyAll(bool pulse) {
    engine::Transform* coins = coinAmount ? coinAmount->transform() : nullptr;
    bool toCoins = false, toBag = false;
    engine::Ref<GetItemPopup> self(this);
    for (int i = 0; i < _count; ++i) {
        RewardItem* cell = items[static_cast<size_t>(i)].Get();
        if (!cell) continue;
        SetActive(cell->tickHide, false);
        const bool coin = cell->_type == static_cast<int>(RewardType::PlayCoin);
        engine::Transform* target = coin ? coins : package.Get();
        // With no target the cell shrinks on the spot, so its landing steps still run.
        if (!target) target = cell->transform();
        (coin ? toCoins : toBag) = true;
        std::function<void()> onDone;
        // The last cell closes the popup unless an offer follows. On the first flight that depends
        // on showAd_; on the second, pulse is false and the popup closes.
        if (i == _count - 1 && !(pulse && showAd_))
            onDone = [self] {
                if (GetItemPopup* popup = self.Get()) popup->CloseClick();
            };
        itemFly(cell, target, std::move(onDone));
    }
    if (!pulse) return;
    // At most one throb for each target, however many cells fly there.
    if (toCoins && coins) StartCoroutine(targetScale(engine::Ref<engine::Transform>(coins)));
    if (toBag && package) StartCoroutine(targetScale(package));
}

void GetItemPopup::GetClick() {
    FlyAll(true);
    // Hidden at once so that a second press cannot start another flight.
    SetActive(getBtn, false);
    if (showAd_)
        StartCoroutine(ShowAD());
    else if (_count == 0)
        CloseClick();  // nothing flies, so no landing would close it
}

engine::Coroutine GetItemPopup::targetScale(engine::Ref<engine::Transform> target) {
    co_await engine::WaitForSeconds(kPulseDelay);
    engine::Transform* t = target.Get();
    if (!t) co_return;
    // Jumps to 1.3 and settles back to the scale the target had before.
    engine::Tweens::Scale(t, t->localScale(), kPulseTime).From(engine::Vector3(1.3f, 1.3f, 1));
}

engine::Coroutine GetItemPopup::ShowAD() {
    co_await engine::WaitForSeconds(kOfferDelay);
    for (int i = 0; i < _count; ++i) {
        RewardItem* cell = items[static_cast<size_t>(i)].Get();
        if (!cell) continue;
        engine::Transform* t = cell->transform();
        // The flight left the cell hidden, at half size and away from its holder; all three are
        // undone so it can be shown and flown again.
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale({1, 1, 1});
        SetActive(cell->tickHide, true);
        cell->gameObject()->SetActive(true);
        if (engine::Transform* holder = t->parent())
            engine::Tweens::Scale(holder, holder->localScale(), kCellGrowTime).From(engine::Vector3(0, 0, 0));
    }
    SetActive(adTip, true);
    SetActive(adBtn, true);
    // The close button appears later than the video button.
    co_await engine::WaitForSeconds(kCloseDelay);
    SetActive(closeBtn, true);
}

void GetItemPopup::GoAdClick() {
    engine::Ref<GetItemPopup> self(this);
    // The callback holds its own list, so it can credit the reward without the popup.
    JArray list = rewards_;
    RewardVideo::Watch([self, list] {
        // Watched to its end: the reward is owned twice, whatever became of the popup meanwhile.
        Credit(list);
        // From here on only the display is concerned, so a popup that has gone ends the work.
        GetItemPopup* popup = self.Get();
        if (!popup) return;
        SetActive(popup->adBtn, false);
        SetActive(popup->adTip, false);
        SetActive(popup->closeBtn, false);
        CommonTip::Show(LocalizedUtil::t("DailyReward_DoubleBonus"));
        popup->StopAllCoroutines();  // an offer still on its way would show the close button again
        popup->showAd_ = false;      // the second flight closes the popup
        popup->FlyAll(false);
        // With no cells there is no landing that would close the popup.
        if (popup->_count == 0) popup->CloseClick();
    });
}

void GetItemPopup::CloseClick() {
    // The close button and the last landing can both arrive here; the flag lets only the first one
    // close and call back.
    if (closed_) return;
    closed_ = true;
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(false);
    if (Popup* popup = GetComponent<Popup>())
        popup->Close();
    else
        engine::Destroy(gameObject());
    if (auto cb = closeCb_) cb();
}

void GetItemPopup::Describe(engine::Reflect<GetItemPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("coinAmount", &GetItemPopup::coinAmount)
        .Field("package", &GetItemPopup::package)
        .Field("getBtn", &GetItemPopup::getBtn)
        .Field("adBtn", &GetItemPopup::adBtn)
        .Field("closeBtn", &GetItemPopup::closeBtn)
        .Field("adTip", &GetItemPopup::adTip)
        .Field("items", &GetItemPopup::items);
    // CloseClick is published as a button handler and is also called directly by the code above.
    r.Method("GetClick", &GetItemPopup::GetClick)
        .Method("GoAdClick", &GetItemPopup::GoAdClick)
        .Method("CloseClick", &GetItemPopup::CloseClick);
}
