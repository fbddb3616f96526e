/*
 * Draws one daily task from the state held in the DailyTask singleton and lets its button claim
 * the reward. Start fills the reward cells and subscribes to the online-time event, then updateUI
 * derives label, bar and order in the list from two flags, complete and received. Each click
 * handler runs Claim first and goes on to its own action only if the task is still open. The panel
 * keeps no copy of the progress, so whatever changes the task has to call updateUI afterwards.
 */
#include "meta/daily/DailyTaskPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/events/EventManager.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Popup.h"
#include "level-flow/TimeUtil.h"
#include "level-flow/UILevel.h"
#include "meta/daily/DailyTask.h"
#include "meta/settings/RewardVideo.h"
#include "ui/widgets/UIGreyOut.h"

using Tessel::Localization::LocalizedUtil;

namespace {
DailyTask* Tasks() {
    return DailyTask::Ins();
}
}  // namespace

// Cells and rewards are paired by index, and a missing itemId or amount is shown as 0.
void DailyTaskPopup::Start() {
    DailyTask* tasks = Tasks();
    if (tasks) {
        const Tessel::Data::Json::JArray rewards = tasks->GetRewards(CurTaskType);
        for (size_t i = 0; i < rewardItems.size(); ++i) {
            RewardItem* cell = rewardItems[i].Get();
            if (!cell) continue;
            const Tessel::Data::Json::JToken entry = rewards[static_cast<int>(i)];
            cell->SetData(entry["itemId"].OptInt(0), entry["amount"].OptInt(0));
        }
        // updateUI sets the label's text for a claimed task but not whether label or countdown is
        // visible, so that choice is made here.
        if (CurTaskType == TaskType::OnlineTime && tasks->IsComplete(CurTaskType) &&
            tasks->IsReceived(CurTaskType)) {
            ShowCountdown(false);
            ShowLabel(true);
        }
    }
    // The listener keeps a Ref and resolves it at each event, so it does nothing once the panel no
    // longer resolves.
    engine::Ref<DailyTaskPopup> self(this);
    onlineId_ = EventManager::EventOnlineTime().Register([self](auto&, const auto&) {
        if (DailyTaskPopup* panel = self.Get()) panel->onOnlineCD();
    });
    updateUI();
}

void DailyTaskPopup::OnDestroy() {
    EventManager::EventOnlineTime().Remove(onlineId_);
    bar_.Kill();
}

void DailyTaskPopup::SetLabel(const char* key) {
    if (engine::Text* label = ButtonText.Get()) label->text = LocalizedUtil::t(key);
}

void DailyTaskPopup::ShowCountdown(bool shown) {
    if (engine::Text* cd = CD.Get()) cd->gameObject()->SetActive(shown);
}

void DailyTaskPopup::ShowLabel(bool shown) {
    if (engine::Text* label = ButtonText.Get()) label->gameObject()->SetActive(shown);
}

// The order of the tests matters: the claimed case returns early, otherwise the complete case
// below would overwrite its label.
void DailyTaskPopup::updateUI() {
    DailyTask* tasks = Tasks();
    if (!tasks) return;
    const bool complete = tasks->IsComplete(CurTaskType);
    const bool claimed = tasks->IsReceived(CurTaskType);
    if (complete && claimed) {
        SetLabel("TASK_DONE");
        transform()->SetAsLastSibling();  // claimed tasks sink to the bottom of the list
        // The target itself is passed as progress, so with a non-zero target the bar runs to 1
        // whatever GetProgress returns after the claim.
        setProgress(tasks->GetTarget(CurTaskType));
        for (const auto& item : rewardItems)
            if (RewardItem* cell = item.Get()) cell->SetTick(true);
        // Only direct children with an Image turn grey; the button's own image and deeper
        // descendants are not visited.
        if (engine::GameObject* button = goBtn.Get()) {
            engine::Transform* t = button->transform();
            for (int i = 0; i < t->childCount(); ++i)
                if (auto* image = t->GetChild(i)->gameObject()->GetComponent<engine::Image>())
                    TesselUI::UIGreyOut::SetGreyMaterail(image, true);
        }
        return;
    }
    // Claimed tasks have already returned, so complete here means the reward is waiting to be
    // claimed.
    if (complete) {
        ShowLabel(true);
        ShowCountdown(false);
        SetLabel("TASK_RECEIVED");
        setProgress(tasks->GetProgress(CurTaskType));
    } else if (!claimed) {
        SetLabel("TASK_LETGO");
        setProgress(tasks->GetProgress(CurTaskType));
    }
    // Not complete but claimed (a claimed task after midnight): the panel stays as it is.
}

// Moves the bar to pg / target: with pg 2 and target 3 it glides from its present value to about
// 0.67. The countdown ignores pg and uses the stored progress.
void DailyTaskPopup::setProgress(int pg) {
    DailyTask* tasks = Tasks();
    engine::Slider* bar = progress.Get();
    if (!tasks || !bar) return;
    const int target = tasks->GetTarget(CurTaskType);
    // The countdown also at 0, so a freshly opened panel shows its own target, not the template's text.
    if (engine::Text* cd = CD.Get()) {
        const int64_t left = tasks->IsComplete(CurTaskType) ? 0 : target - tasks->GetProgress(CurTaskType);
        cd->text = TimeUtil::FormatTime(left, "mm:ss");
    }
    // The running tween is stopped first, so two of them never write the same slider.
    bar_.Kill();
    if (pg == 0) {
        bar->SetValue(0);
        return;
    }
    // A target of 0 or less gives a full bar instead of a division by zero.
    const float to = target > 0 ? static_cast<float>(pg) / static_cast<float>(target) : 1.0f;
    engine::Ref<engine::Slider> ref(bar);
    bar_ = engine::Tweens::To([ref] { return ref.Get() ? ref.Get()->value : 0.0f; },
                              [ref](float v) {
                                  if (engine::Slider* s = ref.Get()) s->SetValue(v);
                              },
                              to, kProgressTime);
}

// Each panel subscribes, whatever its task, so the other kinds leave here.
void DailyTaskPopup::onOnlineCD() {
    if (CurTaskType != TaskType::OnlineTime) return;
    DailyTask* tasks = Tasks();
    if (!tasks) return;
    const int left = tasks->GetTarget(CurTaskType) - tasks->GetProgress(CurTaskType);
    if (left < 1) {
        if (engine::Text* cd = CD.Get()) cd->text = TimeUtil::FormatTime(0, "mm:ss");
        ShowCountdown(false);
        ShowLabel(true);
        SetLabel("TASK_RECEIVED");
        return;
    }
    updateUI();
    // Needed even after updateUI, which writes no countdown for a task that is claimed but not
    // complete.
    if (engine::Text* cd = CD.Get()) cd->text = TimeUtil::FormatTime(left, "mm:ss");
}

// Refuses an unfinished or already received task, so callers may run it on every press.
bool DailyTaskPopup::Claim() {
    DailyTask* tasks = Tasks();
    if (!tasks || !tasks->IsComplete(CurTaskType) || tasks->IsReceived(CurTaskType)) return false;
    tasks->ReceiveTask(CurTaskType);
    tasks->Complete(CurTaskType);
    updateUI();
    return true;
}

// The task is read again after Claim, so a reward claimed just now ends in the tip instead of
// opening a level.
void DailyTaskPopup::OnPlayGameClick() {
    Claim();
    DailyTask* tasks = Tasks();
    if (tasks && tasks->IsComplete(CurTaskType)) {
        CommonTip::Show(LocalizedUtil::t("DailyTask_Complete"));
        return;
    }
    GameServices::Audio().ButtonClickAudio();
    if (Popup* pop = Pop.Get()) pop->Close();
    const GameData* data = GameData::Ins();
    UILevel::ShowLevelPopup(data ? data->GetOpendedLevel() : 1, levelPopup.Get());
}

void DailyTaskPopup::OnWatchADClick() {
    Claim();
    DailyTask* tasks = Tasks();
    if (tasks && tasks->IsComplete(CurTaskType)) {
        CommonTip::Show(LocalizedUtil::t("DailyTask_Complete"));
        return;
    }
    engine::Ref<DailyTaskPopup> self(this);
    RewardVideo::Watch([self] {
        // Progress is added outside the panel check: the watched video counts even if the panel
        // has gone, and only the redraw depends on it.
        if (DailyTask* t = DailyTask::Ins()) t->AddProgress(TaskType::WatchAD, 1);
        CommonTip::Show(LocalizedUtil::t("Watch_Ad_Complete"));
        if (DailyTaskPopup* panel = self.Get()) panel->updateUI();
    });
}

void DailyTaskPopup::OnOlineTimeClick() {
    if (Claim()) engine::Debug::Log("online-time task claimed");
}

// The popup closes only while the task is still open; after a successful claim it stays so the
// result can be seen.
void DailyTaskPopup::OnCheastClick() {
    Claim();
    DailyTask* tasks = Tasks();
    if (tasks && !tasks->IsComplete(CurTaskType) && !tasks->IsReceived(CurTaskType))
        if (Popup* pop = Pop.Get()) pop->Close();
}

void DailyTaskPopup::Describe(engine::Reflect<DailyTaskPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("progress", &DailyTaskPopup::progress)
        .Field("goBtn", &DailyTaskPopup::goBtn)
        .Field("rewardItems", &DailyTaskPopup::rewardItems)
        .Field("CurTaskType", &DailyTaskPopup::CurTaskType)
        .Field("ButtonText", &DailyTaskPopup::ButtonText)
        .Field("Pop", &DailyTaskPopup::Pop)
        .Field("levelPopup", &DailyTaskPopup::levelPopup)
        .Field("CD", &DailyTaskPopup::CD)
        .Method("OnPlayGameClick", &DailyTaskPopup::OnPlayGameClick)
        .Method("OnWatchADClick", &DailyTaskPopup::OnWatchADClick)
        .Method("OnOlineTimeClick", &DailyTaskPopup::OnOlineTimeClick)
        .Method("OnCheastClick", &DailyTaskPopup::OnCheastClick);
}
