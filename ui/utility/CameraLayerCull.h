#pragma once
// CameraLayerCull: per-layer culling distances for the camera on its object, set when it first becomes
// active (0 = no limit).

#include <vector>

#include "engine/core/Reflect.h"
#include "framework/Singleton.h"

namespace BrindleUtility {

struct LayerCullData {
    int Layer = 0;  // 0..31
    int Distance = 0;
    static void Describe(engine::Reflect<LayerCullData>& r) {
        r.Field("Layer", &LayerCullData::Layer).Field("Distance", &LayerCullData::Distance);
    }
};

class CameraLayerCull : public Singleton<CameraLayerCull> {
public:
    std::vector<LayerCullData> LayerCull;
    static inline float Bias = 1;

    static void Describe(engine::Reflect<CameraLayerCull>& r);
    void Start() override;
};

}  // namespace BrindleUtility
