#pragma once
// The playing time of an encoded clip read from its header: WAV (RIFF "fmt " and "data" chunks) and Ogg
// Vorbis (sample rate from the identification header, sample count from the last page). Used when a clip
// asset does not carry its length, so headless playback still ends on time.

#include <cstdint>
#include <vector>

#include "engine/assets/AudioClip.h"

namespace engine {

/// Seconds of audio in `data`; 0 when the bytes are neither a well-formed WAV nor Ogg Vorbis file.
double EncodedClipLength(const std::vector<uint8_t>& data);

/// The clip's `length` when set, else the length read from its bytes.
double ClipLength(const AudioClip& clip);

}  // namespace engine
