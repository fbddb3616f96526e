#pragma once
// LoadingTipsRandom: on the loading picture, a tip picture drawn at random when the picture is created:
// "loading_tips_" + n of the atlas "Loading", n from 1 to TipsCount. The tip object is shown in any case
// (with the picture its image already has when the atlas lacks the one drawn).

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

class LoadingTipsRandom : public engine::Behaviour {
public:
    static constexpr const char* kAtlasPath = "Loading";
    static constexpr const char* kSpritePrefix = "loading_tips_";

    /// Number of tip pictures in the atlas.
    int TipsCount = 3;
    /// The object whose image shows the tip.
    engine::Ref<engine::GameObject> tips;

    /// The tip number a draw gives: 1..TipsCount, or 0 (no tip) when TipsCount is below 1.
    int DrawTip() const;

    void Awake() override;

    static void Describe(engine::Reflect<LoadingTipsRandom>& r);
};
