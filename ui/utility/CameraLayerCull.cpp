/*
 * Turns the configured entries into a table with one slot per layer and hands it to the camera in
 * a single assignment at Start.
 */
#include "ui/utility/CameraLayerCull.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/world/Camera.h"

namespace BrindleUtility {

void CameraLayerCull::Start() {
    // Zero-filled, so a layer without an entry gets no limit.
    std::array<float, 32> distances{};
    for (const LayerCullData& d : LayerCull) {
        if (d.Layer < 0 || d.Layer > 31) {
            // Scene data out of range: said once, the rest still applies.
            engine::Debug::LogError("CameraLayerCull on '" + name() + "': layer " + std::to_string(d.Layer) +
                                    " is not 0..31");
            continue;
        }
        // A layer listed twice keeps its last entry. Bias is applied here once; changing it later
        // does not reach distances already set.
        distances[d.Layer] = Bias * static_cast<float>(d.Distance);
    }
    if (auto* camera = GetComponent<engine::Camera>()) camera->layerCullDistances = distances;
}

void CameraLayerCull::Describe(engine::Reflect<CameraLayerCull>& r) {
    r.Base<engine::Behaviour>();
    r.Field("LayerCull", &CameraLayerCull::LayerCull);
}

}  // namespace BrindleUtility
