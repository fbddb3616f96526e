#pragma once
// The bag: how many of each booster and coupon the player owns, one slot per kind ("+N", shown only when
// owned), or the empty view. It reads the amounts once, when it opens. Coins are not shown.

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

class Package : public engine::Behaviour {
public:
    /// The amount texts; each text's parent is its slot, a direct child of `package`.
    engine::Ref<engine::Text> singleBreaker, rowBreaker, colBreaker, rainbowBreaker, ovenBreaker,
        beginFiveMoves, beginRainbow, beginBombBreaker, coupon;
    engine::Ref<engine::GameObject> package;       // the grid of slots
    engine::Ref<engine::GameObject> nothing;       // the empty bag
    engine::Ref<engine::GameObject> line1, line2;  // row separators; may be unset

    void ButtonClickAudio();

    void Start() override;
    static void Describe(engine::Reflect<Package>& r);
};
