/*
 * Keeps the events in one struct that the first call to an accessor builds, so all accessors share
 * the same objects for the rest of the run.
 */
#include "game-data/events/EventManager.h"

using GameClient::ClientEvent;

// Members are made in declaration order, which fixes their numbers.
struct EventManager::Events {
    ClientEvent coinChanged, mapChange, apChange, infiniteChange, growthTimeChange, onlineTime, levelChange,
        luckyFresh;
};

EventManager::Events& EventManager::All() {
    // A ClientEvent made elsewhere before this line runs shifts the numbers: after one such event,
    // coinChanged is 2 and luckyFresh is 9.
    static Events events;
    return events;
}

ClientEvent& EventManager::EventCoinChanged() {
    return All().coinChanged;
}
ClientEvent& EventManager::MapChange() {
    return All().mapChange;
}
ClientEvent& EventManager::EventAPChange() {
    return All().apChange;
}
ClientEvent& EventManager::EventInfiniteChange() {
    return All().infiniteChange;
}
ClientEvent& EventManager::EventGrowthTimeChange() {
    return All().growthTimeChange;
}
ClientEvent& EventManager::EventOnlineTime() {
    return All().onlineTime;
}
ClientEvent& EventManager::EventLevelChange() {
    return All().levelChange;
}
ClientEvent& EventManager::EventLuckyFresh() {
    return All().luckyFresh;
}
