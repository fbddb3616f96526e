#pragma once
// FinalLosePopup: the popup of a lost level. When it starts it counts the score up, may show an
// interstitial (not to VIP players), offers a video for coins and reports the loss; try again goes back to
// the map with this level's pre-level popup opening by itself, exit goes back to the map alone.

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

class SceneTransition;

class FinalLosePopup : public engine::Behaviour {
public:
    static constexpr float kScoreCountTime = 1.0f;
    /// Interstitial placement of a lost level.
    static constexpr const char* kInterPlacement = "lose";

    // ---- fields (set on the template) ----
    engine::Ref<SceneTransition> toMap;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::GameObject> adBtn;

    // ---- buttons ----
    void TryAgainClick();
    void ExitClick();
    void WatchADClick();

    engine::Coroutine UpdateText(int start, int target, engine::Ref<engine::Text> text, float time);

    void Start() override;

    static void Describe(engine::Reflect<FinalLosePopup>& r);

private:
    /// Button sound, the level whose popup the map opens (0: none), and the fade to the map.
    void BackToMap(int autoPopup);
};
