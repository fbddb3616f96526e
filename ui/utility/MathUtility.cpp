/*
 * Interpolates values over a timer the caller owns, and steps angles without one. The UniformLerp
 * overloads share Advance, which moves the timer and returns the fraction. The timer therefore has
 * to be set back to 0 before another run, and a timer shared by two calls in one frame advances
 * twice.
 */
#include "ui/utility/MathUtility.h"

#include <cmath>

#include "engine/core/Time.h"

namespace BrindleUtility {

using namespace engine;

namespace {
float Advance(float& timer, float time) {
    timer += Time::deltaTime();
    return time > 0 ? Mathf::Clamp01(timer / time) : 1.0f;
}

// The signed shortest turn from a to b, in -180..180.
float DeltaAngle(float a, float b) {
    // fmod keeps the sign of the difference and stays inside -360..360, so one correction is
    // enough: 350 to 10 gives -340, then 20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

float StepAngle(float from, float to, float maxDelta) {
    float d = DeltaAngle(from, to);
    // Ends on from + d, not on `to`, so the result can leave 0..360: 350 towards 10 arrives at
    // 370.
    if (std::fabs(d) <= maxDelta) return from + d;
    return from + (d > 0 ? maxDelta : -maxDelta);
}
}  // namespace

float MathUtility::UniformLerp(float from, float to, float& timer, float time) {
    float t = Advance(timer, time);
    return from + (to - from) * t;
}

Vector3 MathUtility::UniformLerp(Vector3 from, Vector3 to, float& timer, float time) {
    return Vector3::Lerp(from, to, Advance(timer, time));
}

Quaternion MathUtility::UniformLerp(Quaternion from, Quaternion to, float& timer, float time) {
    float t = Advance(timer, time);
    // Through the nearer of the two equal quaternions, then normalised.
    float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    // q and -q are the same rotation; flipping the sign keeps the blend on the shorter way round.
    float s = dot < 0 ? -1.0f : 1.0f;
    Quaternion q{from.x + (s * to.x - from.x) * t, from.y + (s * to.y - from.y) * t,
                 from.z + (s * to.z - from.z) * t, from.w + (s * to.w - from.w) * t};
    float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A length near zero cannot be divided by.
    if (len < 1e-6f) return to;
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

Vector3 MathUtility::MoveTowardsAngle(Vector3 from, Vector3 to, float t) {
    return {StepAngle(from.x, to.x, t), StepAngle(from.y, to.y, t), StepAngle(from.z, to.z, t)};
}

}  // namespace BrindleUtility
