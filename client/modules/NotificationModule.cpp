#include "client/modules/NotificationModule.h"

#include <stdexcept>

#include "client/Client.h"
#include "engine/core/Log.h"

namespace GameClient {

engine::DateTime NotificationTime::ToDateTime() {
    const engine::DateTime now = engine::Time::LocalNow();
    const int64_t offset = engine::Time::TimeZoneOffset();
    if (AddSecond != 0) return engine::DateTime::FromUnix(now.unix + AddSecond, offset);
    if (Hour == -1) Hour = now.hour;
    if (Minute == -1) Minute = 0;
    if (Second == -1) Second = 0;
    if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59 || Second < 0 || Second > 59)
        throw std::out_of_range("notification time " + std::to_string(Hour) + ":" + std::to_string(Minute) +
                                ":" + std::to_string(Second) + " is not a clock time");
    return engine::DateTime::FromUnix(now.StartOfDayUnix() + Hour * 3600 + Minute * 60 + Second, offset);
}

int64_t NotificationTime::ToTimeMillis() {
    return ToDateTime().unix * 1000;
}

void NotificationModule::Init(std::function<void()> cb) {
    Clean();
    cb();
}

void NotificationModule::Send(NotificationInfo info) {
    Schedule(info.Title, info.Message, info.Time, false);
}

void NotificationModule::Schedule(const std::string& title, const std::string& message,
                                  NotificationTime& time, bool isRepeatDay) {
    int64_t at = 0;
    try {
        at = time.ToTimeMillis();
    } catch (const std::out_of_range& e) {
        engine::Debug::LogError(e.what());
        return;
    }
    if (Client* c = Client::Ins()) c->Native().LocalNotification(title, message, at, isRepeatDay);
}

void NotificationModule::Register() {
    for (const auto& info : RepeatDayMessage)
        if (info) Schedule(info->Title, info->Message, info->Time, true);
}

void NotificationModule::AddRepeat(const std::shared_ptr<NotificationInfo>& info) {
    if (!info) return;
    // The same record, not an equal one: two reminders may share their texts.
    for (const auto& held : RepeatDayMessage)
        if (held == info) return;
    RepeatDayMessage.push_back(info);
}

void NotificationModule::Clean() {
    if (Client* c = Client::Ins()) c->Native().CleanNotification();
}

}  // namespace GameClient
