#pragma once
// The level chest's popup: the ten levels that end at the chest unlock its reward (30 coins, 5 action
// points, the chest level's booster) with a video from 15 stars, and without one at all 30.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game-data/events/ClientEvent.h"

class LevelCheastPopup : public engine::Behaviour {
public:
    static constexpr int kCoins = 30, kPoints = 5;

    engine::Ref<engine::Button> Normal, WatchAD;
    engine::Ref<engine::Text> NormalText, ADText;
    int currentLevel = 0;
    /// The reward cells; cell 0 shows the booster.
    std::vector<engine::Ref<engine::GameObject>> items;

    /// The stars of the ten levels that end at the chest.
    int Stars() const;
    void OnClickNormalGet();
    void OnClickWatchAD();
    /// Stores the chest as off.
    void ChangeCheastLevel();
    void onLevelChange();

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<LevelCheastPopup>& r);

private:
    void Claim(const char* how);
    GameClient::ClientEvent::ListenerId listener_ = 0;
};
