#pragma once
// The daily tasks' model: each kind's progress, its target and reward from the configuration ("TaskList"),
// and whether today's task is complete. Counts are cleared at the first start of a new local day. The
// first instance registers (DailyTask::Ins()); a later copy stays unregistered.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "framework/json/JToken.h"
#include "game-data/services/IDailyTask.h"

class DailyTask : public engine::Behaviour, public IDailyTask {
public:
    static DailyTask* Ins();

    static constexpr const char* CLEAR_PROGRESS_TIME = "CLEAR_PROGRESS_TIME";
    /// "TaskProgress{0}", "TaskrReceive{0}", "CompleteTime{0}" with the task number.
    static std::string ProgressKey(TaskType t);
    static std::string ReceiveKey(TaskType t);
    static std::string CompleteTimeKey(TaskType t);

    Tessel::Data::Json::JObject taskList;
    std::array<int64_t, kTaskTypeCount> completeTime{};  // unix seconds the task last reached its target
    std::array<int, kTaskTypeCount> progress{};

    /// True while the task's completion time lies after the start of today (local midnight).
    bool IsComplete(TaskType taskType) const override;
    /// Adds to the count (stored); reaching the target records the completion and reports it.
    void AddProgress(TaskType taskType, int value) override;
    /// The configured target; 0 (the task never completes) when the configuration has none.
    int GetTarget(TaskType taskType) const;
    Tessel::Data::Json::JArray GetRewards(TaskType taskType) const;
    int GetProgress(TaskType taskType) const;
    /// Marks today's reward of the task claimed (stored).
    void ReceiveTask(TaskType taskType);
    /// Today's reward of the task was claimed (read from storage).
    bool IsReceived(TaskType taskType) const;
    /// Pays the claimed task: the count goes back to 0, the completion time is stored (so the task stays
    /// complete for the rest of the day, also after a restart) and the reward list shows.
    void Complete(TaskType taskType);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<DailyTask>& r) { r.Base<engine::Behaviour>(); }

private:
    static size_t Index(TaskType t) { return static_cast<size_t>(t); }
    static bool Valid(TaskType t) { return static_cast<int>(t) >= 0 && static_cast<int>(t) < kTaskTypeCount; }
    void Load();
    bool loaded_ = false;
};
