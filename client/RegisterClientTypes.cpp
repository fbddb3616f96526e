#include "client/RegisterClientTypes.h"

#include "client/Client.h"
#include "client/MenuBackBtn.h"
#include "client/ModMenu.h"
#include "client/game-centre/ZentraCenter.h"
#include "client/services/CommonService.h"
#include "engine/core/Reflect.h"
#include "game-data/events/ClientEvent.h"
#include "game-data/events/StatEvent.h"
#include "game-data/services/GameServices.h"

void RegisterClientTypes() {
    using namespace GameClient;
    engine::TypeRegistry::Register<Client>("Client");
    engine::TypeRegistry::Register<ModMenu>("ModMenu");
    engine::TypeRegistry::Register<MenuBackBtn>("MenuBackBtn");
    engine::TypeRegistry::Register<ZentraCenter>("ZentraCenter");
    // Events and analytics reach the live host; without one (before the boot, after a restart) they are
    // dropped.
    ClientEvent::SetBusResolver([]() -> ClientEvent::IBus* {
        Client* c = Client::Ins();
        return c && c->HasModules() ? &c->Event() : nullptr;
    });
    StatEvent::SetDispatch([](const std::string& id, const StatEvent::Params* params) {
        if (Client* c = Client::Ins()) c->Analytcs().Event(id, "", params);
    });
    GameServices::Register<ICommonService>(&CommonService::Instance());
}
