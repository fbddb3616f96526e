#pragma once
// The daily-task kinds. Their names are analytics parameter names and their numbers the keys of the
// "TaskList" configuration and of the stored task keys ("TaskProgress2").

#include <cstdint>
#include <string>

enum class TaskType : int32_t { WatchAD = 0, UseProps = 1, PassLelve = 2, GetChease = 3, OnlineTime = 4 };
inline constexpr int kTaskTypeCount = 5;

/// "WatchAD" ... "OnlineTime"; empty for other numbers.
std::string TaskTypeName(TaskType type);
