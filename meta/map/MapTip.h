#pragma once
// A marker on the map for one level ahead of the player: it shows only near the visible part of the map
// (told by MapChange) and only while its level is not below the opened one; a tap opens the map tip popup.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game-data/events/ClientEvent.h"

class MapTip : public engine::Behaviour {
public:
    /// Distance (canvas units) around the scroll position within which the tip shows.
    static constexpr float kShowRange = 1000;

    int level = 0;
    engine::Ref<engine::Image> icon;

    /// The tip's level is not below the opened level.
    bool IsShow() const;
    void OnClick();
    void OnMapChange(float y);

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<MapTip>& r);

private:
    GameClient::ClientEvent::ListenerId listener_ = 0;
};
