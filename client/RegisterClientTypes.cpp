/*
 * Makes the client's types known to the engine by name and connects the lower layers to the client
 * without their depending on it. The event and analytics hooks look up Client::Ins() at every call
 * instead of keeping a pointer, so this can run before a host exists and the hooks stay valid when
 * a restart replaces the host.
 */
#include "client/RegisterClientTypes.h"

#include "client/Client.h"
#include "client/MenuBackBtn.h"
#include "client/ModMenu.h"
#include "client/bridge/DesktopPanels.h"
#include "client/game-centre/ZentraCenter.h"
#include "client/services/AtlasLoader.h"
#include "client/services/AudioManager.h"
#include "client/services/AudioPlayer.h"
#include "client/services/CommonService.h"
#include "client/services/CreateOnlineCD.h"
#include "client/services/FullScreen.h"
#include "client/services/LoadingItem.h"
#include "client/services/MainBGManager.h"
#include "client/services/NetControlBtn.h"
#include "client/services/PalloAdDialog.h"
#include "client/services/PalloPassUI.h"
#include "client/services/QRCodeDialog.h"
#include "client/services/SNSButton.h"
#include "client/services/ScreenFit.h"
#include "client/services/Services.h"
#include "client/services/ShowByFunc.h"
#include "client/services/TabBtn.h"
#include "client/services/Timer.h"
#include "client/services/TweenOnUIShow.h"
#include "client/services/UIRandomMove.h"
#include "client/services/UISpriteFrameAnim.h"
#include "client/services/UITest.h"
#include "client/services/WaitTip.h"
#include "engine/core/Reflect.h"
#include "game-data/events/ClientEvent.h"
#include "game-data/events/StatEvent.h"
#include "game-data/services/GameServices.h"

void RegisterClientTypes() {
    using namespace GameClient;
    // The string is the registered name and need not follow the C++ one: UI::Timer is "Timer"
    // while UI::AudioPlayer is "UI.AudioPlayer". Renaming a class therefore does not require a new
    // string, and changing a string changes the name the type is known by.
    engine::TypeRegistry::Register<Client>("Client");
    engine::TypeRegistry::Register<ModMenu>("ModMenu");
    engine::TypeRegistry::Register<MenuBackBtn>("MenuBackBtn");
    engine::TypeRegistry::Register<UI::Timer>("Timer");
    engine::TypeRegistry::Register<UI::WaitTip>("WaitTip");
    engine::TypeRegistry::Register<ScreenFit>("ScreenFit");
    engine::TypeRegistry::Register<FullScreen>("FullScreen");
    engine::TypeRegistry::Register<NetControlBtn>("NetControlBtn");
    engine::TypeRegistry::Register<SNSButton>("SNSButton");
    engine::TypeRegistry::Register<ShowByFunc>("ShowByFunc");
    engine::TypeRegistry::Register<TabBtn>("TabBtn");
    engine::TypeRegistry::Register<MainBGManager>("MainBGManager");
    engine::TypeRegistry::Register<Services>("Services");
    engine::TypeRegistry::Register<UI::AudioPlayer>("UI.AudioPlayer");
    engine::TypeRegistry::Register<UI::AudioManager>("UI.AudioManager");
    AtlasLoader::RegisterInit();
    engine::TypeRegistry::Register<DesktopPanels>("DesktopPanels");
    engine::TypeRegistry::Register<QRCodeDialog>("QRCodeDialog");
    // The small UI components of the client's screens.
    engine::TypeRegistry::Register<CreateOnlineCD>("CreateOnlineCD");
    engine::TypeRegistry::Register<LoadingItem>("LoadingItem");
    engine::TypeRegistry::Register<TweenOnUIShow>("TweenOnUIShow");
    engine::TypeRegistry::Register<UI::SpriteFrameAnim>("UI.SpriteFrameAnim");
    engine::TypeRegistry::Register<UI::Test>("UI.Test");
    engine::TypeRegistry::Register<GameUI::UIRandomMove>("GameUI.UIRandomMove");
    engine::TypeRegistry::Register<ZentraCenter>("ZentraCenter");
    // The account dialog and the house-ad dialog.
    engine::TypeRegistry::Register<PalloPassUI>("PalloPassUI");
    engine::TypeRegistry::Register<PalloAdDialog>("PalloAdDialog");
    // Events and analytics reach the live host; without one (before the boot, after a restart) they are
    // dropped.
    ClientEvent::SetBusResolver([]() -> ClientEvent::IBus* {
        // The host exists from Create() but gets its modules in Init(). Event() makes a missing
        // module on demand, so without the HasModules() test an event sent in between would create
        // the bus ahead of AddModules(); with it the resolver returns null.
        Client* c = Client::Ins();
        return c && c->HasModules() ? &c->Event() : nullptr;
    });
    StatEvent::SetDispatch([](const std::string& id, const StatEvent::Params* params) {
        // Only the host is tested here: once it exists, Analytcs() supplies the module, creating
        // it if Init() has not yet done so.
        if (Client* c = Client::Ins()) c->Analytcs().Event(id, "", params);
    });
    // Registered under the interface type, so users ask for ICommonService and need not know the
    // client's class. It is the address of a shared instance, not of an object made here.
    GameServices::Register<ICommonService>(&CommonService::Instance());
}
