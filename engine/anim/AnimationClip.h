#pragma once
// An animation clip as data: tracks of keyframes, each driving one property of the animator's object or of
// a descendant named by a path ("Panel/Title"). Positions, scales and rotations are local; alpha and colour
// reach components by field name (a canvas group's "alpha", else the alpha of a "color" field; "color").

#include <array>
#include <string>
#include <vector>

namespace engine {

enum class AnimProperty { Position, Scale, Rotation, Alpha, Color, Active };
enum class AnimInterpolation {
    Linear,  // straight between keys
    Step,    // holds each key's value until the next key
};

struct AnimKey {
    float time = 0;
    std::array<float, 4> value{};  // the first Width(property) numbers are used
};

struct AnimTrack {
    std::string path;  // "" for the animator's own object
    AnimProperty property = AnimProperty::Position;
    AnimInterpolation interpolation = AnimInterpolation::Linear;
    std::vector<AnimKey> keys;  // sorted by time, at least one

    /// The value at `time` (held at the first and last keys outside them).
    std::array<float, 4> Sample(float time) const;
    /// Numbers per key: 3 for position, scale and rotation, 4 for colour, 1 for alpha and active.
    static int Width(AnimProperty property);
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds of one play
    bool loop = false;
    std::vector<AnimTrack> tracks;

    /// The clip time of state time `time`: wrapped when looping, held at the end otherwise.
    float ClipTime(float time) const;
};

}  // namespace engine
