/*
 * Looks a task kind's name up by its number, so the table must keep the enum's order.
 */
#include "game-data/data/TaskType.h"

std::string TaskTypeName(TaskType type) {
    static const char* const kNames[kTaskTypeCount] = {"WatchAD", "UseProps", "PassLelve", "GetChease",
                                                       "OnlineTime"};
    int v = static_cast<int>(type);
    return v >= 0 && v < kTaskTypeCount ? kNames[v] : std::string();
}
