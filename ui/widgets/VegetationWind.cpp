/*
 * Publishes the wind as shader globals, at full strength in Start and then scaled by a sine in
 * each Update.
 */
#include "ui/widgets/VegetationWind.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Shader.h"

namespace Game {

using namespace engine;

void VegetationWind::Describe(Reflect<VegetationWind>& r) {
    r.Base<Behaviour>();
    r.Field("WindFrequency", &VegetationWind::WindFrequency)
        .Field("GrassWindFrequency", &VegetationWind::GrassWindFrequency);
}

void VegetationWind::Start() {
    Color c{Wind.x, Wind.y, Wind.z, Wind.w};
    Shader::SetGlobalColor("_Wind", c);
    Shader::SetGlobalColor("_GrassWind", c);
}

void VegetationWind::Update() {
    float t = Time::realtimeSinceStartup();
    // The sine takes radians, so 0.75 gives a full swing in about 8.4 s and 1.5 in about 4.2 s.
    // Only x, y and z swing; w is passed unchanged.
    float s = std::sin(t * WindFrequency), g = std::sin(t * GrassWindFrequency);
    Shader::SetGlobalColor("_Wind", Color{Wind.x * s, Wind.y * s, Wind.z * s, Wind.w});
    Shader::SetGlobalColor("_GrassWind", Color{Wind.x * g, Wind.y * g, Wind.z * g, Wind.w});
}

}  // namespace Game
