#pragma once
// The module of local notifications. Its work comes with a later issue; in this first form it finishes its
// start at once.

#include "client/BaseModule.h"

namespace GameClient {

class NotificationModule : public BaseModule {
public:
    void Init(std::function<void()> cb) override { cb(); }
    /// Schedules the repeating daily notifications (when the app is paused).
    void Register() {}
    /// Clears pending local notifications (when the app resumes).
    void Clean() {}
};

}  // namespace GameClient
