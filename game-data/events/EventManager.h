#pragma once
// The game's eight events, made together in this order the first time any of them is used (so they are
// numbered 1..8 when nothing else made a ClientEvent first). All are raised with no arguments except
// MapChange, which carries the map's scroll position.

#include "game-data/events/ClientEvent.h"

class EventManager {
public:
    static GameClient::ClientEvent& EventCoinChanged();       // the coin amount was saved
    static GameClient::ClientEvent& MapChange();              // the level map moved
    static GameClient::ClientEvent& EventAPChange();          // action points added or spent
    static GameClient::ClientEvent& EventInfiniteChange();    // unlimited action points tick, start or end
    static GameClient::ClientEvent& EventGrowthTimeChange();  // the regeneration timer ticks
    static GameClient::ClientEvent& EventOnlineTime();        // the online-time counter ticks
    static GameClient::ClientEvent& EventLevelChange();       // a level result was saved
    static GameClient::ClientEvent& EventLuckyFresh();        // a reward refreshed the lucky wheel

private:
    struct Events;
    static Events& All();
};
