#pragma once
// The airdrop chest's popup: for a video watched to its end, an infinite-energy period and two boosters
// chosen by the opened level. Without the video it pays nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

class CheastPopup : public engine::Behaviour {
public:
    int currentLevel = 0;  // the opened level
    /// The two reward cells.
    std::vector<engine::Ref<engine::GameObject>> Items;

    void OnClickWatchAD();

    void Start() override;
    static void Describe(engine::Reflect<CheastPopup>& r);

private:
    void Claim();
};
