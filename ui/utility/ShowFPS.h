#pragma once
// ShowFPS: an on-screen frame counter. Frames are counted every frame and turned into a rate every
// `updateInterval` real seconds; each GUI pass draws "fps " and the rate near the bottom left, scaled to
// the screen's height (640 px = 1), red below 30 and green otherwise.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace BrindleUtility {

class ShowFPS : public engine::Behaviour {
public:
    int fontSize = 16;
    float updateInterval = 0.1f;
    float lastInterval = 0;
    int frames = 0;
    float fps = 0;

    struct LabelStyle {
        int fontSize = 0;
        engine::Color textColor = engine::Color::white();
    };
    /// Made when the component first becomes active.
    LabelStyle style;

    static void Describe(engine::Reflect<ShowFPS>& r) {
        r.Base<engine::Behaviour>();
        r.Field("fontSize", &ShowFPS::fontSize).Field("updateInterval", &ShowFPS::updateInterval);
    }
    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace BrindleUtility
