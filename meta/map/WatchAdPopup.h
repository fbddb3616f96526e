#pragma once
// Offers the coin reward for a rewarded video: watched to its end, the popup closes and the reward popup
// shows.

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

class WatchAdPopup : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> goBtn;

    void GoClick();
    static void Describe(engine::Reflect<WatchAdPopup>& r);
};
