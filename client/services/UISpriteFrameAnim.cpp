/*
 * Turns elapsed game time into a frame index and puts that frame on whichever of the two renderers
 * the object has. Awake finds the renderers and may start playback; the play methods and OnEnable
 * start it through a shared private step. Update then does the timing and hands the index to Show,
 * which writes only when the index changes.
 */
#include "client/services/UISpriteFrameAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace UI {

void SpriteFrameAnim::Start(bool loop) {
    _playedTime = 0;
    // The choice is stored in the public field, so after PlayOnce a later enabling with
    // playOnEnable also plays a single pass.
    isLoop = loop;
    _isPlaying = true;
}

void SpriteFrameAnim::PlayOnce() {
    if (!playOnLoad && !sprites.empty()) Start(false);
}

void SpriteFrameAnim::PlayLoop() {
    if (!playOnLoad && !sprites.empty()) Start(true);
}

void SpriteFrameAnim::Awake() {
    renderer_ = GetComponent<engine::SpriteRenderer>();
    image_ = GetComponent<engine::Image>();
    // Starts without Start(), so isLoop keeps the value set on the component.
    if (playOnLoad && !sprites.empty()) _isPlaying = true;
}

void SpriteFrameAnim::OnEnable() {
    if (!playOnLoad && playOnEnable && !sprites.empty()) isLoop ? PlayLoop() : PlayOnce();
}

void SpriteFrameAnim::Update() {
    if (!_isPlaying) return;
    const int count = static_cast<int>(sprites.size());
    if (count == 0) {  // the frames were taken away while it ran
        _isPlaying = false;
        return;
    }
    const float dt = engine::Time::deltaTime();
    // During the pause no play time passes, and the frame shown last stays up.
    if (_coldTime > 0) {
        _coldTime -= dt;
        return;
    }
    // A frame time of 0 or less gives no frame index: show the last frame and stop.
    if (!(duration > 0)) {
        if (!loggedDuration_)
            engine::Debug::LogError("UI.SpriteFrameAnim on \"" + gameObject()->name +
                                    "\": frame duration must be above 0");
        loggedDuration_ = true;
        _isPlaying = false;
        Show(count - 1);
        return;
    }
    _playedTime += dt;
    // With 4 frames of 0.1 s, 0.25 s gives index 2. At 0.45 s the index is 4, past the end: a loop
    // returns to frame 0 and pauses there, a single pass stays on frame 3.
    int index = static_cast<int>(_playedTime / duration);
    if (index >= count) {
        _playedTime = 0;
        if (isLoop) {
            _coldTime = coldTime;
            index = 0;
        } else {
            // Ends on its last frame, also when a long frame stepped past it.
            _isPlaying = false;
            index = count - 1;
        }
    }
    Show(index);
}

void SpriteFrameAnim::Show(int index) {
    // Skipping an unchanged index also keeps SetNativeSize from running every frame.
    if (index == _lastIndex) return;
    _lastIndex = index;
    const std::shared_ptr<engine::Sprite>& frame = sprites[static_cast<size_t>(index)];
    if (engine::SpriteRenderer* renderer = renderer_.Get()) renderer->sprite = frame;
    if (engine::Image* image = image_.Get()) {
        image->sprite = frame;
        if (setNativeSize) image->SetNativeSize();
    }
}

void SpriteFrameAnim::Describe(engine::Reflect<SpriteFrameAnim>& r) {
    r.Base<engine::Behaviour>();
    r.Field("sprites", &SpriteFrameAnim::sprites).Field("duration", &SpriteFrameAnim::duration);
    r.Field("coldTime", &SpriteFrameAnim::coldTime).Field("isLoop", &SpriteFrameAnim::isLoop);
    r.Field("playOnLoad", &SpriteFrameAnim::playOnLoad)
        .Field("setNativeSize", &SpriteFrameAnim::setNativeSize);
    r.Field("playOnEnable", &SpriteFrameAnim::playOnEnable).Field("_coldTime", &SpriteFrameAnim::_coldTime);
    r.Field("_playedTime", &SpriteFrameAnim::_playedTime).Field("_isPlaying", &SpriteFrameAnim::_isPlaying);
    r.Field("_lastIndex", &SpriteFrameAnim::_lastIndex);
    r.Method("PlayOnce", &SpriteFrameAnim::PlayOnce).Method("PlayLoop", &SpriteFrameAnim::PlayLoop);
}

}  // namespace UI
