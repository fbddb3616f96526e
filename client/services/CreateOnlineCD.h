#pragma once
// CreateOnlineCD: put in a scene so that the scene has exactly one online-time ticker. When it is created and
// no ticker exists, it makes one from the template "Prefabs/OnlineCD"; then it destroys its own object. The
// ticker (`OnlineCD`) is the meta-game's daily tasks', so it is found by its registered type name.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace GameClient {

class CreateOnlineCD : public engine::Behaviour {
public:
    static constexpr const char* kTickerType = "OnlineCD";
    static constexpr const char* kTickerTemplate = "Prefabs/OnlineCD";

    /// Whether a live object carries the ticker.
    static bool TickerExists();

    void Awake() override;

    static void Describe(engine::Reflect<CreateOnlineCD>& r) { r.Base<engine::Behaviour>(); }
};

}  // namespace GameClient
