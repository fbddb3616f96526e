#pragma once
// UI::SpriteFrameAnim: a frame-by-frame animation of the sprite renderer and/or the UI image of its object,
// `duration` seconds a frame, once or looping with a pause of `coldTime` after each cycle. One that plays on
// load starts when its object is first active and ignores PlayOnce, PlayLoop and enabling. A single pass ends
// on its last frame.

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

namespace UI {

class SpriteFrameAnim : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    float duration = 0.1f;  // seconds a frame
    float coldTime = 0;     // pause after each cycle of a loop
    bool isLoop = true;
    bool playOnLoad = true;
    bool setNativeSize = false;  // resize the image to each frame's own size
    bool playOnEnable = false;
    float _coldTime = 0;    // pause left
    float _playedTime = 0;  // seconds into the current cycle
    bool _isPlaying = false;
    int _lastIndex = -1;  // frame last shown

    void PlayOnce();
    void PlayLoop();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Describe(engine::Reflect<SpriteFrameAnim>& r);

private:
    void Start(bool loop);
    void Show(int index);

    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::Ref<engine::Image> image_;
    bool loggedDuration_ = false;
};

}  // namespace UI
