#include "meta/daily/DailyTask.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/events/StatEvent.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "meta/daily/GetItemPopup.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Security::PlayerPrefsAES;

namespace {
engine::Ref<DailyTask>& InsSlot() {
    static engine::Ref<DailyTask> ins;
    return ins;
}
int64_t Todaystamp() {
    return engine::Time::LocalNow().StartOfDayUnix();
}
}  // namespace

DailyTask* DailyTask::Ins() {
    return InsSlot().Get();
}

std::string DailyTask::ProgressKey(TaskType t) {
    return "TaskProgress" + std::to_string(static_cast<int>(t));
}
std::string DailyTask::ReceiveKey(TaskType t) {
    return "TaskrReceive" + std::to_string(static_cast<int>(t));
}
std::string DailyTask::CompleteTimeKey(TaskType t) {
    return "CompleteTime" + std::to_string(static_cast<int>(t));
}

void DailyTask::Awake() {
    if (InsSlot().Get()) return;  // a second copy stays unregistered
    InsSlot() = engine::Ref<DailyTask>(this);
    GameServices::Register<IDailyTask>(this);
    // Read at once, so progress reported before the first frame is added to the stored count.
    Load();
}

void DailyTask::Start() {
    if (!loaded_) return;  // an unregistered copy
    // The configuration may have loaded after this model woke.
    if (taskList.Count() == 0)
        if (GameData* data = GameData::Ins()) taskList = data->ConfigureJson["TaskList"].OptObject();
}

void DailyTask::Load() {
    loaded_ = true;
    GameData* data = GameData::Ins();
    taskList = data ? data->ConfigureJson["TaskList"].OptObject() : JObject();
    // The first start of a new day clears the counts and the claims; completion times stay (they lie
    // before today and so read as not complete).
    if (PlayerPrefsAES::GetLong(CLEAR_PROGRESS_TIME, 0) < Todaystamp()) {
        PlayerPrefsAES::SetLong(CLEAR_PROGRESS_TIME, engine::Time::UnixSeconds());
        for (int n = 0; n < kTaskTypeCount; ++n) {
            PlayerPrefsAES::SetInt(ProgressKey(static_cast<TaskType>(n)), 0);
            PlayerPrefsAES::SetBool(ReceiveKey(static_cast<TaskType>(n)), false);
        }
    }
    for (int n = 0; n < kTaskTypeCount; ++n) {
        TaskType t = static_cast<TaskType>(n);
        completeTime[Index(t)] = PlayerPrefsAES::GetLong(CompleteTimeKey(t), 0);
        progress[Index(t)] = PlayerPrefsAES::GetInt(ProgressKey(t), 0);
    }
}

void DailyTask::OnDestroy() {
    if (InsSlot().Get() != this) return;
    InsSlot().Reset();
    GameServices::Unregister<IDailyTask>(this);
}

bool DailyTask::IsComplete(TaskType taskType) const {
    // A completion in the very second the day began still belongs to today.
    return Valid(taskType) && Todaystamp() <= completeTime[Index(taskType)];
}

int DailyTask::GetTarget(TaskType taskType) const {
    return taskList[std::to_string(static_cast<int>(taskType))]["Target"].OptInt(0);
}

JArray DailyTask::GetRewards(TaskType taskType) const {
    return taskList[std::to_string(static_cast<int>(taskType))]["Reward"].OptArray();
}

int DailyTask::GetProgress(TaskType taskType) const {
    return Valid(taskType) ? progress[Index(taskType)] : 0;
}

void DailyTask::AddProgress(TaskType taskType, int value) {
    if (!Valid(taskType)) return;
    size_t n = Index(taskType);
    progress[n] += value;
    PlayerPrefsAES::SetInt(ProgressKey(taskType), progress[n]);
    int target = GetTarget(taskType);
    // A task without a configured target never completes (rather than completing at once).
    if (target > 0 && progress[n] >= target) {
        completeTime[n] = engine::Time::UnixSeconds();
        GameClient::StatEvent::每日任务各个任务.Trigger({{TaskTypeName(taskType), 1}});
    }
}

void DailyTask::ReceiveTask(TaskType taskType) {
    if (Valid(taskType)) PlayerPrefsAES::SetBool(ReceiveKey(taskType), true);
}

bool DailyTask::IsReceived(TaskType taskType) const {
    return Valid(taskType) && PlayerPrefsAES::GetBool(ReceiveKey(taskType), false);
}

void DailyTask::Complete(TaskType taskType) {
    if (!Valid(taskType)) return;
    size_t n = Index(taskType);
    progress[n] = 0;
    PlayerPrefsAES::SetInt(ProgressKey(taskType), 0);
    PlayerPrefsAES::SetLong(CompleteTimeKey(taskType), completeTime[n]);
    GetItemPopup::Show(GetRewards(taskType), false, nullptr);
}
