#pragma once
// SpriteFrameAnim: a frame-by-frame animation of its sprite renderer, set up on templates: `duration`
// seconds per frame, once (stopping on the last frame) or looping with a pause of ColdTime seconds after each
// loop.

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/world/SpriteRenderer.h"

class SpriteFrameAnim : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprite_frames;
    float duration = 0.1f;  // per frame
    bool is_loop = false;
    bool play_onload = false;
    float played_time = 0;
    bool is_playing = false;
    float ColdTime = 0;   // pause after each loop
    float _coldTime = 0;  // pause left
    engine::Ref<engine::SpriteRenderer> spriteRender;

    /// Finds its renderer; plays at once (with the stored is_loop) when play_onload and there are 2 frames
    /// or more.
    void Start() override;
    void Update() override;
    /// Play from the first frame once, or looping; with fewer than 2 frames nothing happens.
    void play_once();
    void play_loop();
    void stop_anim();

    static void Describe(engine::Reflect<SpriteFrameAnim>& r);

private:
    void Play(bool loop);
    bool loggedDuration_ = false;
};
