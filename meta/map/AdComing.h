#pragma once
// The notice before an advert: OK plays a ready video with the music paused and closes when it ends,
// whatever the outcome (no reward); with no video it toasts "WatchAd_NoVideo" and closes.

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

class AdComing : public engine::Behaviour {
public:
    bool BeforePlay = false;  // set in the template; nothing reads it

    void OkClick();
    void setWinNum() {}
    static void Describe(engine::Reflect<AdComing>& r);
};
