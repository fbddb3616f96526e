/*
 * Runs the map screen: Start fills it from the saved progress, after which events redraw the parts
 * they concern and Update looks after the scroll. Awake registers the map as the IMapScene
 * service; OnDestroy undoes that, along with the event listeners and the config callback that
 * Start adds. Most popup buttons go through Open, which refuses while that popup is already
 * showing. Callbacks that may outlive the map hold a Ref to it and do nothing once it is gone.
 */
#include "meta/map/MapScene.h"

#include <string>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/game-centre/ZentraCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/data/Defines.h"
#include "game-data/events/EventManager.h"
#include "game-data/events/StatEvent.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Help.h"
#include "level-flow/LevelResultUtil.h"
#include "level-flow/Popup.h"
#include "level-flow/TimeUtil.h"
#include "level-flow/UILevel.h"
#include "meta/daily/DailyRewards.h"
#include "meta/map/ActionPointManager.h"
#include "meta/map/AdEntries.h"
#include "meta/shop/StarterpackBtn.h"

using GameClient::StatEvent;
using Tessel::Localization::LocalizedUtil;
using Tessel::Security::PlayerPrefsAES;

namespace {
void SetText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (engine::Text* t = label.Get()) t->text = value;
}
// An empty Ref is skipped, which lets a scene leave out optional objects such as shopBtn and
// giftBtn.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.Get()) s->SetValue(value);
}
// No client counts as no purchases: shopBtn is then hidden and the coin button leads to a video.
bool SupportIAP() {
    GameClient::Client* client = GameClient::Client::Ins();
    return client && client->Config().SupportIAP;
}
bool SupportFeedback() {
    GameClient::Client* client = GameClient::Client::Ins();
    return client && client->Config().SupportFeedback;
}
}  // namespace

// ---- set-up and tear-down
// ----------------------------------------------------------------------------------

void MapScene::Awake() {
    Singleton<MapScene>::Awake();
    GameServices::Register<IMapScene>(this);
}

void MapScene::OnDestroy() {
    // Each id is removed from the event it was registered with. The pairs hold raw pointers, so
    // the events must live at least as long as the map.
    for (auto& [event, id] : listeners_) event->Remove(id);
    listeners_.clear();
    // Token 0 means that no config callback was added, as when Start found no client.
    if (configToken_ != 0)
        if (GameClient::Client* client = GameClient::Client::Ins())
            client->Config().RemoveOnChange(configToken_);
    configToken_ = 0;
    GameServices::Unregister<IMapScene>(this);
    Singleton<MapScene>::OnDestroy();
}

void MapScene::Start() {
    if (engine::GameObject* developer = engine::GameObject::Find("Canvas/GMButton"))
        developer->SetActive(devTools);
    isLOCK30Level.clear();
    UITextInit();
    AirdropCheastInit();
    LevelCheastInit();
    Every30LevelLock();

    Configure* tuning = Configure::instance();
    // An autoPopup below 1 means there is nothing to offer. A level past the end is not offered
    // either, for example 441 when maxLevel is 440.
    if (tuning && tuning->autoPopup >= 1 && tuning->maxLevel >= tuning->autoPopup)
        StartCoroutine(OpenLevelPopup(), "OpenLevelPopup");

    const LevelLoader* loader = LevelLoader::instance();
    // Level 0 stands for no choice. In that case, or when the chosen level has no button, the
    // opened level's position is used.
    const int chosen = loader ? loader->level : 0;
    engine::GameObject* button = chosen != 0 ? LevelButton(chosen) : nullptr;
    currentPosition = button ? button->transform()->localPosition() : TargetPosition();
    // The content's y and the button's y add up to canvasHeight / 1.12, about 1714 for a height of
    // 1920, so the chosen button lands at the same height whatever the level. A button at y 3000
    // gives a scroll of about -1286. FoundTargetButtonClick uses the same sum.
    SetScrollY(canvasHeight / 1.12f - currentPosition.y);

    // Today's sign-in is offered while it is not taken.
    const DailyRewards* signIn = DailyRewards::instance();
    if (signIn && !signIn->IsGetReward())
        if (IPopupOpener* opener = dailyRewardPopup.Get()) opener->OpenPopup(true, true);

    // Ties an event to a member function and notes the pair for OnDestroy. Handlers take no
    // arguments, so each one reads the current state for itself.
    auto listen = [this](GameClient::ClientEvent& event, void (MapScene::*handler)()) {
        engine::Ref<MapScene> self(this);
        auto id =
            event.Register([self, handler](GameClient::ClientEvent&, const GameClient::ClientEvent::Args&) {
                if (MapScene* map = self.Get()) (map->*handler)();
            });
        // Id 0 means there is no registration to undo later.
        if (id != 0) listeners_.emplace_back(&event, id);
    };
    listen(EventManager::EventCoinChanged(), &MapScene::onCoinChange);
    listen(EventManager::EventAPChange(), &MapScene::onAPChange);
    listen(EventManager::EventInfiniteChange(), &MapScene::onInfinitetIMEChange);
    listen(EventManager::EventLevelChange(), &MapScene::onLevelChange);

    SetStarProgress();
    CheckRedPoint();
    const GameData* data = GameData::Ins();
    Show(adBtn, data && data->GetMapAdStatus());
    CheckFeedBack();
    if (GameClient::Client* client = GameClient::Client::Ins()) {
        engine::Ref<MapScene> self(this);
        // The config can change while the map is open, so the buttons that depend on it are worked
        // out again then.
        configToken_ = client->Config().AddOnChange([self] {
            if (MapScene* map = self.Get()) map->CheckFeedBack();
        });
    }
}

// ---- the frame -------------------------------------------------------------------------------------------

void MapScene::Update() {
    const float y = ScrollY();
    // Listeners get the position as read at the start of the frame, before ClampToLock below has
    // had its turn.
    EventManager::MapChange().Trigger({engine::Value(y)});

    const float c = currentPosition.y;
    if (engine::GameObject* marker = foundTarget.Get()) {
        // The marker is hidden only while y lies strictly between the two bounds. With c = 3000
        // and canvasHeight 1920 they are -2500 and -380, and the scroll that Start sets for that
        // button, about -1286, falls between them.
        const bool far = y <= 500 - c || y >= canvasHeight - c + 700;
        if (far) marker->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        marker->SetActive(far);
    }

    // Here Escape closes only the pre-level popup, if it is open, and hides the first child of
    // "Help".
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        if (IPopupOpener* opener = levelPopup.Get())
            if (engine::GameObject* open = opener->InsPopup())
                if (auto* popup = open->GetComponent<Popup>()) popup->Close();
        if (engine::GameObject* help = engine::GameObject::Find("Help"))
            if (engine::Transform* hint = help->transform()->GetChild(0))
                hint->gameObject()->SetActive(false);
    }

    ClampToLock();
}

float MapScene::ScrollY() const {
    engine::GameObject* content = scrollContent.Get();
    return content ? content->transform()->localPosition().y : 0.0f;
}

void MapScene::SetScrollY(float y) {
    engine::GameObject* content = scrollContent.Get();
    if (!content) return;
    // The whole vector is read first so that x and z keep their values.
    engine::Vector3 p = content->transform()->localPosition();
    p.y = y;
    content->transform()->SetLocalPosition(p);
}

engine::GameObject* MapScene::LevelButton(int level) const {
    engine::GameObject* holder = levels.Get();
    // Level 0 passes this check and yields child 0, which is no level's button; Start therefore
    // rules out 0 before it calls.
    if (!holder || level < 0) return nullptr;
    engine::Transform* child = holder->transform()->GetChild(level);
    return child ? child->gameObject() : nullptr;
}

engine::Vector3 MapScene::TargetPosition() const {
    // The opened level is read on each call, so the result follows progress made since Start set
    // currentPosition. Without data level 1 is used, and without a button the result is the
    // origin.
    const GameData* data = GameData::Ins();
    engine::GameObject* button = LevelButton(data ? data->GetOpendedLevel() : 1);
    return button ? button->transform()->localPosition() : engine::Vector3();
}

// ---- buttons
// -----------------------------------------------------------------------------------------------

bool MapScene::Open(const engine::Ref<IPopupOpener>& opener) {
    IPopupOpener* o = opener.Get();
    // A non-null InsPopup means the popup is already open. A second tap then returns false, and
    // the caller reports no second event.
    if (!o || o->InsPopup()) return false;
    o->OpenPopup(true, true);
    return true;
}

// The handlers from here to LevelCheastClick differ only in opener and event. The event follows a
// successful opening, so refused taps are not counted.
void MapScene::SettingButtonClick() {
    if (Open(settingPopup)) StatEvent::设置入口.Trigger();
}
void MapScene::LuckySpinButtonClick() {
    if (Open(luckySpinPopup)) StatEvent::幸运转盘.Trigger();
}
void MapScene::DailyTaskButtonClick() {
    if (Open(dailyTaskPopup)) StatEvent::每日任务.Trigger();
}
void MapScene::PackageButtonClick() {
    if (Open(packagePopup)) StatEvent::背包.Trigger();
}
void MapScene::MailButtonClick() {
    if (Open(mailPopup)) StatEvent::邮件.Trigger();
}
void MapScene::ShopButtonClick() {
    if (Open(shopPopup)) StatEvent::商店.Trigger();
}
void MapScene::ActionPointButtonClick() {
    if (Open(ActionPointPopup)) StatEvent::体力界面.Trigger();
}
void MapScene::StarsButtonClick() {
    if (Open(starsPopup)) StatEvent::星星路线图.Trigger();
}
void MapScene::LevelCheastClick() {
    if (Open(LevelCheastPopup)) StatEvent::等级宝箱.Trigger();
}
void MapScene::GMClick() {
    // Checked here as well as in Start, because Describe makes the method callable by name even
    // when the button is hidden.
    if (devTools) Open(GMTool);
}

void MapScene::CoinButtonClick() {
    if (SupportIAP()) {
        if (Open(shopPopup)) StatEvent::金币点击.Trigger();
        // Returns even when Open refused, so a tap with the shop already open does not start a
        // video.
        return;
    }
    AdEntries::CoinVideo();
}

void MapScene::WatchAdClick() {
    AdEntries::FreeCoinsVideo();
}

void MapScene::FeedbackClick() {
    // The dot goes out at the tap, without a new query; CheckRedPoint can light it again when the
    // map next starts.
    Show(feedbackRedPoint, false);
    if (GameClient::Client* client = GameClient::Client::Ins())
        client->Native().OpenNativeView(GameClient::ZentraCenter::FeedBackURL());
    StatEvent::用户反馈.Trigger();
}

void MapScene::FoundTargetButtonClick() {
    GameServices::Audio().ButtonClickAudio();
    engine::GameObject* content = scrollContent.Get();
    if (!content) return;
    // The running scroll is ended first, since two tweens would both write the content's y. The
    // new one is kept in tw so that a press on the map's background can stop it.
    tw.Kill();
    tw = engine::Tweens::LocalMoveY(content->transform(), canvasHeight / 1.12f - TargetPosition().y,
                                    kFoundTargetTime);
}

void MapScene::ButtonClickAudio() {
    GameServices::Audio().ButtonClickAudio();
}

void MapScene::Zanweikaifang() {
    CommonTip::Show("暂无开放 ~");
}

void MapScene::showAdBtn() {
    Show(adBtn, true);
}

// ---- top bar ---------------------------------------------------------------------------------------------

void MapScene::UITextInit() {
    const GameData* data = GameData::Ins();
    SetText(coinText, std::to_string(data ? data->GetPlayerCoin() : 0));
    const ActionPointManager* ap = ActionPointManager::Ins();
    const int current = ap ? ap->CurrentAP() : 0;
    // Without a manager the label reads "0/30" and the bar is empty.
    const int cap = ap ? ap->_MaxAP : 30;
    SetText(aPText, std::to_string(current) + "/" + std::to_string(cap));
    // The casts matter: 12 of 30 gives 0.4, where integer division would give 0. A cap of 0 gives
    // an empty bar instead of a division by zero.
    SetSlider(apSlider, cap > 0 ? static_cast<float>(current) / static_cast<float>(cap) : 0.0f);
    SetText(infiniteTimeText, TimeUtil::FormatTime(ap ? ap->RemainInfiniteTime : 0, "HH:mm:ss"));
}

void MapScene::SetStarProgress() {
    const GameData* data = GameData::Ins();
    if (!data) return;
    // The minus 1 keeps a group's last level in its own group: level 20 gives 19 / 10 = 1, levels
    // 11 to 20, and level 21 gives 2.
    const int group = (data->GetOpendedLevel() - 1) / 10;
    if (group < 0 || static_cast<size_t>(group) >= data->StarList.size()) return;
    // A group is full at 30 stars, so 21 stars set the slider to 0.7.
    SetSlider(starSlider, static_cast<float>(data->StarList[static_cast<size_t>(group)].StarNum) / 30.0f);
}

void MapScene::CheckRedPoint() {
    // Hidden before anything else, so the dot stays off while the answer is pending and when
    // feedback is not supported.
    Show(feedbackRedPoint, false);
    if (!SupportFeedback()) return;
    // Without a game-centre address the query fails at once, unsent, and the dot stays hidden.
    engine::Ref<MapScene> self(this);
    GameClient::ZentraCenter::CheckFeedbackRedPoint({}, [self](bool newMsg) {
        if (MapScene* map = self.Get()) Show(map->feedbackRedPoint, newMsg);
    });
}

void MapScene::CheckFeedBack() {
    // Runs from Start and again on each config change, so every object is set to shown or hidden,
    // not just switched on.
    Show(feedbackObj, SupportFeedback());
    Show(shopBtn, SupportIAP());
    // The starter pack is offered in both forms (bought, or earned by videos) until it is obtained.
    Show(giftBtn, !StarterpackBtn::Obtained());
}

engine::Coroutine MapScene::UpdateText(int start, int target, engine::Ref<engine::Text> text, float time) {
    // The win popup's score count-up, step for step.
    return LevelResultUtil::CountUp(start, target, std::move(text), time);
}

void MapScene::onCoinChange() {
    int start = 0;
    // The count starts from the number on the label: with 120 showing and 150 coins saved, it runs
    // from 120 to 150 in half a second. If an earlier count is still under way, it starts from the
    // value reached so far.
    if (engine::Text* t = coinText.Get()) {
        try {
            // std::stoi throws invalid_argument when the label does not start with a number and
            // out_of_range when the number does not fit an int. Both derive from std::exception,
            // and the count then starts from 0.
            start = std::stoi(t->text);
        } catch (const std::exception&) {
            start = 0;
        }
    }
    const GameData* data = GameData::Ins();
    StartCoroutine(UpdateText(start, data ? data->PlayerCoin() : 0, coinText, 0.5f));
}

void MapScene::onAPChange() {
    const ActionPointManager* ap = ActionPointManager::Ins();
    const int current = ap ? ap->CurrentAP() : 0;
    const int cap = ap ? ap->_MaxAP : 30;
    SetText(aPText, std::to_string(current) + "/" + std::to_string(cap));
    SetSlider(apSlider, cap > 0 ? static_cast<float>(current) / static_cast<float>(cap) : 0.0f);
    engine::Text* label = aPAdd.Get();
    if (!label) return;
    const int change = ap ? ap->ChangeAP : 0;
    // A spend reads with its own minus sign.
    label->text = change < 0 ? std::to_string(change) : "+" + std::to_string(change);
    engine::GameObject* object = label->gameObject();
    object->SetActive(true);
    // Ends scale tweens left from an earlier change, so that two of them do not pull on the same
    // scale.
    engine::Tweens::Kill(object->transform());
    engine::Ref<engine::GameObject> held(object);
    // The label grows to full size in half a second, shrinks to a tenth in the next half and is
    // then hidden. It keeps the scale of 0.1, from which the next change grows it again.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(object->transform(), engine::Vector3(1, 1, 1), 0.5f))
        .Append(engine::Tweens::Scale(object->transform(), engine::Vector3(0.1f, 0.1f, 0.1f), 0.5f))
        .OnComplete([held] {
            // The label may be destroyed during that second, so it is looked up through the Ref.
            if (engine::GameObject* o = held.Get()) o->SetActive(false);
        });
}

void MapScene::onInfinitetIMEChange() {
    const ActionPointManager* ap = ActionPointManager::Ins();
    const bool infinite = ap && ap->IsInfiniteAP();
    // The countdown and the point count take turns: infinite shows the first and hides the second,
    // and its end does the reverse. Both are therefore set on every change.
    if (engine::Text* t = infiniteTimeText.Get()) t->gameObject()->SetActive(infinite);
    Show(infiniteImage, infinite);
    if (engine::Text* t = aPText.Get()) t->gameObject()->SetActive(!infinite);
    SetText(infiniteTimeText, TimeUtil::FormatTime(ap ? ap->RemainInfiniteTime : 0, "HH:mm:ss"));
}

void MapScene::onLevelChange() {
    const GameData* data = GameData::Ins();
    const int opened = data ? data->GetOpendedLevel() : 1;
    // Chests stand at multiples of ten: opening level 20 qualifies, 21 does not. While a chest is
    // on, a newly opened level does not replace it.
    if (opened % 10 == 0 && !isLevelCheastOn) {
        const Configure* tuning = Configure::instance();
        // A chest already paid moves only forward, and none stands past the last level.
        const int stored = PlayerPrefsAES::GetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, 0);
        // With 30 stored, opening 20 shows nothing, while 30 or 40 does. The default of 0 lets the
        // first chest through.
        if (opened >= stored && (!tuning || opened <= tuning->maxLevel)) {
            Show(LevelCheast, true);
            // Set before PlaceLevelChest, which takes no level as an argument.
            LevecheastLevel = opened;
            PlaceLevelChest();
            // The chest's popup reads its level from this entry in its own Start, not from the
            // map.
            PlayerPrefsAES::SetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, LevecheastLevel);
        }
    }
    // Outside the chest test, because a lock can change at a level that brings no chest.
    Every30LevelLock();
}

// ---- the after-return task -------------------------------------------------------------------------------

engine::Coroutine MapScene::OpenLevelPopup() {
    co_await engine::WaitForSeconds(kAutoPopupDelay);
    // Fetched after the wait, so the value of autoPopup at this moment counts, not the one Start
    // checked.
    Configure* tuning = Configure::instance();
    if (!tuning) co_return;
    const int a = tuning->autoPopup;
    // The remainder test picks 20, 70, 120 and so on: 70 gives 50 % 50 = 0, while 45 gives 25 and
    // goes on to the level popup. Levels 1 to 19 give negative remainders, never 0. Once the
    // player has accepted the prompt, these levels get the ordinary popup too.
    if ((a == GameClient::Defines::ReviewLevels || (a - 20) % 50 == 0) &&
        !PlayerPrefsAES::GetBool(kHadAlreadyReview, false)) {
        if (IPopupOpener* prompt = fiveStarPopup.Get()) prompt->OpenPopup(true, true);
        // Cleared so that the next Start does not offer the same prompt again. This path ends
        // here, without the level popup or the tutorial.
        tuning->autoPopup = 0;
        co_return;
    }
    // When this returns false, the tutorial step is skipped as well.
    if (!UILevel::ShowLevelPopup(a, levelPopup.Get())) co_return;
    co_await engine::WaitForSeconds(kAutoPopupDelay);
    if (Help* help = Help::instance()) {
        help->help = true;
        help->ShowOnMap();
    }
}

void MapScene::Describe(engine::Reflect<MapScene>& r) {
    r.Base<engine::Behaviour>();
    // Fields are listed under the names used by the scene data, so a string must stay as it is
    // when its member is renamed. Run-time state such as isLOCK30Level, currentPosition,
    // isLevelCheastOn and tw is left out.
    r.Field("levelPopup", &MapScene::levelPopup)
        .Field("coinText", &MapScene::coinText)
        .Field("aPText", &MapScene::aPText)
        .Field("infiniteTimeText", &MapScene::infiniteTimeText)
        .Field("aPAdd", &MapScene::aPAdd)
        .Field("LockStarText", &MapScene::LockStarText)
        .Field("LockLevel", &MapScene::LockLevel)
        .Field("shopPopup", &MapScene::shopPopup)
        .Field("infiniteImage", &MapScene::infiniteImage)
        .Field("foundTarget", &MapScene::foundTarget)
        .Field("levels", &MapScene::levels)
        .Field("scrollContent", &MapScene::scrollContent)
        .Field("luckySpinPopup", &MapScene::luckySpinPopup)
        .Field("packagePopup", &MapScene::packagePopup)
        .Field("dailyTaskPopup", &MapScene::dailyTaskPopup)
        .Field("CheastPopup", &MapScene::CheastPopup)
        .Field("settingPopup", &MapScene::settingPopup)
        .Field("dailyRewardPopup", &MapScene::dailyRewardPopup)
        .Field("mailPopup", &MapScene::mailPopup)
        .Field("ActionPointPopup", &MapScene::ActionPointPopup)
        .Field("fiveStarPopup", &MapScene::fiveStarPopup)
        .Field("starsPopup", &MapScene::starsPopup)
        .Field("mapTipPopup", &MapScene::mapTipPopup)
        .Field("LevelCheastPopup", &MapScene::LevelCheastPopup)
        .Field("GMTool", &MapScene::GMTool)
        .Field("person", &MapScene::person)
        .Field("starSlider", &MapScene::starSlider)
        .Field("apSlider", &MapScene::apSlider)
        .Field("lockSlider", &MapScene::lockSlider)
        .Field("feedbackRedPoint", &MapScene::feedbackRedPoint)
        .Field("feedbackObj", &MapScene::feedbackObj)
        .Field("Cheast", &MapScene::Cheast)
        .Field("adBtn", &MapScene::adBtn)
        .Field("maskCloud", &MapScene::maskCloud)
        .Field("LevelCheast", &MapScene::LevelCheast)
        .Field("shopBtn", &MapScene::shopBtn)
        .Field("giftBtn", &MapScene::giftBtn)
        .Field("LevecheastLevel", &MapScene::LevecheastLevel)
        .Field("remainTime", &MapScene::remainTime)
        .Field("canvasHeight", &MapScene::canvasHeight);
    // Whatever is listed here can be called by name, so a method that must not run in some state
    // has to test for it itself, as GMClick does.
    r.Method("SettingButtonClick", &MapScene::SettingButtonClick)
        .Method("LuckySpinButtonClick", &MapScene::LuckySpinButtonClick)
        .Method("DailyTaskButtonClick", &MapScene::DailyTaskButtonClick)
        .Method("PackageButtonClick", &MapScene::PackageButtonClick)
        .Method("MailButtonClick", &MapScene::MailButtonClick)
        .Method("ShopButtonClick", &MapScene::ShopButtonClick)
        .Method("ActionPointButtonClick", &MapScene::ActionPointButtonClick)
        .Method("StarsButtonClick", &MapScene::StarsButtonClick)
        .Method("LevelCheastClick", &MapScene::LevelCheastClick)
        .Method("CheastButtonClick", &MapScene::CheastButtonClick)
        .Method("GMClick", &MapScene::GMClick)
        .Method("CoinButtonClick", &MapScene::CoinButtonClick)
        .Method("WatchAdClick", &MapScene::WatchAdClick)
        .Method("FeedbackClick", &MapScene::FeedbackClick)
        .Method("FoundTargetButtonClick", &MapScene::FoundTargetButtonClick)
        .Method("ButtonClickAudio", &MapScene::ButtonClickAudio)
        .Method("Zanweikaifang", &MapScene::Zanweikaifang)
        .Method("showAdBtn", &MapScene::showAdBtn)
        .Method("Every30LevelLock", &MapScene::Every30LevelLock)
        .Method("ChangeLevelCheastSwitch", &MapScene::ChangeLevelCheastSwitch)
        .Method("CheastUpdate", &MapScene::CheastUpdate)
        .Method("OpenLevelPopup", &MapScene::OpenLevelPopup);
}
