/*
 * Evaluates clip data without keeping state: ClipTime maps running time into the clip, and Sample
 * reads a track there.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>

namespace engine {

int AnimTrack::Width(AnimProperty property) {
    switch (property) {
        case AnimProperty::Position:
        case AnimProperty::Scale:
        case AnimProperty::Rotation:
            return 3;
        case AnimProperty::Color:
            return 4;
        case AnimProperty::Alpha:
        case AnimProperty::Active:
            return 1;
    }
    return 1;
}

std::array<float, 4> AnimTrack::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than `time`. Of several keys at one time the last becomes `a`, so
    // such keys make a jump.
    size_t i = 1;
    while (i < keys.size() && keys[i].time <= time) ++i;
    const AnimKey& a = keys[i - 1];
    const AnimKey& b = keys[i];
    if (interpolation == AnimInterpolation::Step) return a.value;
    float span = b.time - a.time;
    // Keys at 0 s and 2 s with values 10 and 20 give t = 0.25 and 12.5 at 0.5 s.
    float t = span > 0 ? (time - a.time) / span : 1;
    std::array<float, 4> out{};
    for (int k = 0; k < 4; ++k) out[k] = a.value[k] + (b.value[k] - a.value[k]) * t;
    return out;
}

float AnimationClip::ClipTime(float time) const {
    if (length <= 0) return 0;
    if (!loop) return time < length ? time : length;
    float t = std::fmod(time, length);
    // fmod keeps the sign: for length 2, time -0.5 becomes 1.5.
    return t < 0 ? t + length : t;
}

}  // namespace engine
