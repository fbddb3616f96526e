// Clip lengths read from encoded bytes, for clips whose asset does not carry one.

#include <gtest/gtest.h>

#include "engine/audio/ClipLength.h"
#include "tests/engine/audio/AudioClips.h"

using namespace engine;
using namespace audiotest;

namespace {

// Builds encoded clips in memory, some cut short or altered, and checks the length in seconds
// computed from their bytes. Unreadable input must give 0, and a length set on the asset takes
// precedence over the bytes.
struct LengthCase {
    const char* name;
    std::vector<uint8_t> bytes;
    double seconds;
};

// The drop must not exceed the size, or the unsigned subtraction wraps.
std::vector<uint8_t> Truncated(std::vector<uint8_t> v, size_t drop) {
    v.resize(v.size() - drop);
    return v;
}

std::vector<uint8_t> Corrupt(std::vector<uint8_t> v, size_t at, uint8_t value) {
    v[at] = value;
    return v;
}

TEST(ClipLength, ReadsWavAndOggHeaders) {
    const LengthCase cases[] = {
        {"wav mono", Wav(0.5), 0.5},
        {"wav stereo 44.1k", Wav(1.25, 44100, 2), 1.25},
        {"wav cut short plays what it holds", Truncated(Wav(1.0), 8000), 0.5},
        {"ogg vorbis", OggVorbis(44100, 66150), 1.5},
        {"ogg without a vorbis header", Corrupt(OggVorbis(44100, 66150), 29, 'x'), 0},
        {"not a sound", std::vector<uint8_t>(100, 0x42), 0},
        {"empty", {}, 0},
        {"wav header only", Truncated(Wav(0.1), 1600 + 8), 0},
        {"riff that is not wave", Corrupt(Wav(0.5), 8, 'X'), 0},
    };
    // The cut WAV keeps 8000 of 16000 data bytes, 4000 frames at 8000 Hz, so 0.5 s. The Ogg gives
    // 66150 / 44100 = 1.5 s.
    for (const LengthCase& c : cases) EXPECT_NEAR(EncodedClipLength(c.bytes), c.seconds, 1e-3) << c.name;
}

TEST(ClipLength, PrefersTheLengthTheAssetCarries) {
    AudioClip clip;
    clip.data = Wav(0.5);
    EXPECT_NEAR(ClipLength(clip), 0.5, 1e-3);
    clip.length = 2;
    EXPECT_EQ(ClipLength(clip), 2);
}

TEST(ClipLength, SurvivesHostileHeaders) {
    // Huge chunk sizes and lengths must not read past the bytes.
    std::vector<uint8_t> v = Wav(0.1);
    // Offsets of the RIFF, fmt and LIST sizes. 0xFFFFFFFF is odd, so adding a pad byte in 32 bits
    // would wrap to 0.
    for (size_t at : {4u, 16u, 40u}) {
        auto bad = v;
        bad[at] = bad[at + 1] = bad[at + 2] = bad[at + 3] = 0xFF;
        double s = EncodedClipLength(bad);
        EXPECT_GE(s, 0);
        EXPECT_LT(s, 10);
    }
    std::vector<uint8_t> shortOgg = {'O', 'g', 'g', 'S', 0, 0};
    EXPECT_EQ(EncodedClipLength(shortOgg), 0);
}

}  // namespace
