/*
 * Steps a sprite renderer through a list of frames by elapsed game time. Play resets the clock and
 * sets the mode, and Update turns the clock into a frame index, which it wraps or ends at the last
 * frame. Start must have run for a renderer to be found.
 */
#include "level-flow/SpriteFrameAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void SpriteFrameAnim::Start() {
    spriteRender = GetComponent<engine::SpriteRenderer>();
    if (play_onload && sprite_frames.size() >= 2) Play(is_loop);
}

void SpriteFrameAnim::Play(bool loop) {
    if (sprite_frames.size() < 2) return;
    played_time = 0;
    is_playing = true;
    is_loop = loop;
}

void SpriteFrameAnim::play_once() {
    Play(false);
}

void SpriteFrameAnim::play_loop() {
    Play(true);
}

// The clock and the shown sprite stay as they are, but a later play starts again from the first
// frame.
void SpriteFrameAnim::stop_anim() {
    is_playing = false;
}

void SpriteFrameAnim::Update() {
    if (!is_playing) return;
    float dt = engine::Time::deltaTime();
    // The pause does not advance played_time, so the sprite chosen at the wrap stays on screen
    // until it ends.
    if (_coldTime > 0) {
        _coldTime -= dt;
        return;
    }
    int count = static_cast<int>(sprite_frames.size());
    if (count == 0) {
        is_playing = false;
        return;
    }
    // A frame time of 0 would give no frame index (and a loop that never catches up): show the last frame.
    if (!(duration > 0)) {
        if (!loggedDuration_)
            engine::Debug::LogError("SpriteFrameAnim on \"" + gameObject()->name +
                                    "\": frame duration must be above 0");
        loggedDuration_ = true;
        is_playing = false;
        played_time = 0;
        if (engine::SpriteRenderer* renderer = spriteRender.Get()) renderer->sprite = sprite_frames.back();
        return;
    }
    played_time += dt;
    int index = static_cast<int>(played_time / duration);
    if (is_loop) {
        // The remainder carries into the next loop: with 4 frames of 0.1 s, a played_time of 0.45
        // gives index 4, which wraps to 0 with about 0.05 s kept. It repeats because one long
        // frame may span several loops.
        while (index >= count) {
            played_time -= duration * static_cast<float>(count);
            index -= count;
            _coldTime = ColdTime;
        }
    } else if (index >= count) {
        is_playing = false;
        played_time = 0;
        // Keeps the index inside the list when the clock runs past the end.
        index = count - 1;
    }
    if (engine::SpriteRenderer* renderer = spriteRender.Get()) renderer->sprite = sprite_frames[index];
}

void SpriteFrameAnim::Describe(engine::Reflect<SpriteFrameAnim>& r) {
    r.Base<engine::Behaviour>();
    r.Field("sprite_frames", &SpriteFrameAnim::sprite_frames).Field("duration", &SpriteFrameAnim::duration);
    r.Field("is_loop", &SpriteFrameAnim::is_loop).Field("play_onload", &SpriteFrameAnim::play_onload);
    r.Field("played_time", &SpriteFrameAnim::played_time).Field("is_playing", &SpriteFrameAnim::is_playing);
    r.Field("ColdTime", &SpriteFrameAnim::ColdTime).Field("_coldTime", &SpriteFrameAnim::_coldTime);
    r.Field("spriteRender", &SpriteFrameAnim::spriteRender);
    r.Method("play_once", &SpriteFrameAnim::play_once).Method("play_loop", &SpriteFrameAnim::play_loop);
    r.Method("stop_anim", &SpriteFrameAnim::stop_anim);
}
