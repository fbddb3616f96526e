#pragma once
// MathUtility: frame-by-frame interpolation helpers and angle steps.

#include "engine/core/Math.h"

namespace BrindleUtility {

class MathUtility {
public:
    /// Adds this frame's game delta time to `timer`, then gives from..to at timer / time, clamped to 0..1.
    /// Called once a frame it goes from `from` to `to` in `time` seconds (a time of 0 or less: at once).
    static float UniformLerp(float from, float to, float& timer, float time);
    static engine::Vector3 UniformLerp(engine::Vector3 from, engine::Vector3 to, float& timer, float time);
    /// Rotations by normalised linear interpolation.
    static engine::Quaternion UniformLerp(engine::Quaternion from, engine::Quaternion to, float& timer,
                                          float time);
    /// Per axis, the angle (degrees) `from` moved towards `to` by at most `t` along the shorter arc, without
    /// overshooting.
    static engine::Vector3 MoveTowardsAngle(engine::Vector3 from, engine::Vector3 to, float t);
};

}  // namespace BrindleUtility
