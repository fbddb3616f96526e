#pragma once
// CommonPlayerSetting: the application's frame rate and screen sleep, set when its object is created.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace BrindleUtility {

class CommonPlayerSetting : public engine::Behaviour {
public:
    int targetFrameRate = 60;
    bool neverSleep = true;

    static void Describe(engine::Reflect<CommonPlayerSetting>& r) {
        r.Base<engine::Behaviour>();
        r.Field("targetFrameRate", &CommonPlayerSetting::targetFrameRate)
            .Field("neverSleep", &CommonPlayerSetting::neverSleep);
    }
    void Awake() override;
};

}  // namespace BrindleUtility
