#pragma once
// The meta-game's popups over the level screens' popup fixture (canvas, game data, English texts, recording
// client host, music and analytics), with the meta-game's types, the real reward popup behind the game
// data's opener and a real action-point manager on the game data's object.

#include <gtest/gtest.h>

#include <string>

#include "client/Client.h"
#include "level-flow/PopupOpener.h"
#include "meta/RegisterMetaTypes.h"
#include "meta/map/ActionPointManager.h"
#include "tests/level-flow/EndingsFixture.h"

namespace metapopups {

using endings::EndingsFixture;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;

struct MetaPopupFixture : EndingsFixture {
    PopupOpener* rewardOpener = nullptr;

    MetaPopupFixture() {
        GameServices::Unregister<IGetItemPopup>(&items);
        RegisterMetaTypes();
        // The real host for its event bus; the recording one stays the host the screens reach.
        GameClient::ClientEvent::SetBusResolver([]() -> GameClient::ClientEvent::IBus* {
            GameClient::Client* c = GameClient::Client::Ins();
            return c && c->HasModules() ? &c->Event() : nullptr;
        });
        GameClient::Client::Create()->Init(nullptr);
        GameServices::Register<IClientHost>(&client);
        engine::GameObject* data = Data().gameObject();
        rewardOpener = data->AddComponent<PopupOpener>();
        rewardOpener->popupPrefab = UResources::Load<engine::Template>("Prefabs/Popups/GetItemPopup");
        Data().getItemPopup = engine::Ref<IPopupOpener>(rewardOpener);
        data->AddComponent<ActionPointManager>();
        h.Step();
    }

    static ActionPointManager& Points() { return *ActionPointManager::Ins(); }
    /// The open reward popup, or null.
    engine::GameObject* RewardPopup() const { return rewardOpener->InsPopup(); }
    static JArray List(const char* json) { return JArray::Parse(json); }
    /// Counts the raises of a game event from now on.
    static std::shared_ptr<int> Count(GameClient::ClientEvent& evt) {
        auto n = std::make_shared<int>(0);
        evt.Register([n](GameClient::ClientEvent&, const GameClient::ClientEvent::Args&) { ++*n; });
        return n;
    }
};

}  // namespace metapopups
