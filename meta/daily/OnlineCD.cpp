/*
 * Runs one endless coroutine that feeds the online-time task a second at a time.
 */
#include "meta/daily/OnlineCD.h"

#include "game-data/events/EventManager.h"
#include "meta/daily/DailyTask.h"

void OnlineCD::Start() {
    StartCoroutine(Tick(), "Tick");
}

engine::Coroutine OnlineCD::Tick() {
    while (true) {
        co_await engine::WaitForSeconds(1);
        DailyTask* tasks = DailyTask::Ins();
        // The loop keeps running after completion, so counting resumes if the task becomes
        // incomplete again.
        if (tasks && !tasks->IsComplete(TaskType::OnlineTime)) {
            tasks->AddProgress(TaskType::OnlineTime, 1);
            EventManager::EventOnlineTime().Trigger();
        }
    }
}
