#pragma once
// The module of local notifications, in its first form: its start clears the notifications still pending
// with the host; the daily notifications it schedules come later.

#include "client/BaseModule.h"

namespace GameClient {

class NotificationModule : public BaseModule {
public:
    /// Clears pending notifications, then calls `cb`.
    void Init(std::function<void()> cb) override;
    /// Schedules the repeating daily notifications (when the app is paused).
    void Register();
    /// Clears pending local notifications ("cleanNotification").
    void Clean();
};

}  // namespace GameClient
