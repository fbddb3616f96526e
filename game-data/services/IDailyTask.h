#pragma once
// Daily tasks as the board and the booster bar advance them. Callers ask IsComplete first. The default
// completes nothing and counts nothing.

#include "game-data/data/TaskType.h"

class IDailyTask {
public:
    virtual ~IDailyTask() = default;
    /// Today's task of that kind is complete.
    virtual bool IsComplete(TaskType taskType) const {
        (void)taskType;
        return false;
    }
    /// Adds `value` to the kind's progress (stored); reaching the target completes the task.
    virtual void AddProgress(TaskType taskType, int value) {
        (void)taskType;
        (void)value;
    }
};
