#include "client/modules/NotificationModule.h"

#include "client/Client.h"

namespace GameClient {

void NotificationModule::Init(std::function<void()> cb) {
    Clean();
    cb();
}

void NotificationModule::Register() {
    // No daily notification is defined yet: nothing to schedule.
}

void NotificationModule::Clean() {
    if (Client* c = Client::Ins()) c->Native().CleanNotification();
}

}  // namespace GameClient
