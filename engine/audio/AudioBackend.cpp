/*
 * Computes a voice's play position from an anchor that is renewed as it stops or resumes.
 */
#include "engine/audio/AudioBackend.h"

#include <cmath>

namespace engine {

double VoiceTimeline::Position(double now) const {
    double raw = Raw(now);
    if (loop) return length > 0 ? std::fmod(raw, length) : 0;
    return std::min(raw, length);
}

void VoiceTimeline::SetFlags(bool newPaused, bool newHeld, double now) {
    bool was = running();
    if (was) {
        anchorPos = Raw(now);
        anchorClock = now;
    }
    paused = newPaused;
    held = newHeld;
    // Stopped time is not counted: the position stays, the clock restarts.
    if (!was && running()) anchorClock = now;
}

}  // namespace engine
