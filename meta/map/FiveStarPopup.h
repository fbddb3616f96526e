#pragma once
// The rating prompt: "like" asks the host for the store's rating page and remembers that the player
// accepted; coming back to the game closes the prompt.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class FiveStarPopup : public engine::Behaviour {
public:
    void LikeBtnClick();
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    static void Describe(engine::Reflect<FiveStarPopup>& r);
};
