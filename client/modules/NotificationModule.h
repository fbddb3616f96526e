#pragma once
// The module of local notifications: asks the host to post a notification at a clock time of today or a
// number of seconds from now, once or daily, and to clear the pending ones. Its start and every resume
// clear them; a pause schedules the daily reminders of RepeatDayMessage (none in this game).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "engine/core/Time.h"

namespace GameClient {

struct NotificationTime {
    /// A clock time of today; -1 is unset.
    int Hour = -1, Minute = -1, Second = -1;
    /// Seconds from now; 0: the clock time applies.
    int AddSecond = 0;

    /// The local moment it fires. Unset fields are filled (hour: now's, minute and second: 0) and kept, so
    /// a later conversion gives the same hour. A time earlier than now stays today. Throws
    /// std::out_of_range for an hour outside 0..23 or a minute or second outside 0..59.
    engine::DateTime ToDateTime();
    /// ToDateTime as Unix milliseconds.
    int64_t ToTimeMillis();
};

struct NotificationInfo {
    std::string Title, Message;
    NotificationTime Time;
};

class NotificationModule : public BaseModule {
public:
    /// The daily reminders, scheduled at each pause. Records are shared: a record is itself, not its texts.
    std::vector<std::shared_ptr<NotificationInfo>> RepeatDayMessage;

    /// Clears pending notifications, then calls `cb`.
    void Init(std::function<void()> cb) override;
    /// A one-time notification.
    void Send(NotificationInfo info);
    /// Asks the host for the notification ("localNotification"); a time that does not convert is logged
    /// and nothing is asked.
    void Schedule(const std::string& title, const std::string& message, NotificationTime& time,
                  bool isRepeatDay);
    /// Schedules each daily reminder, in list order (when the app is paused).
    void Register();
    /// Appends `info` unless that same record is already in the list.
    void AddRepeat(const std::shared_ptr<NotificationInfo>& info);
    /// Clears pending local notifications ("cleanNotification").
    void Clean();
};

}  // namespace GameClient
