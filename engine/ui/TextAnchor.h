#pragma once
// Where inside a box something sits: texts in their rect, children in a layout group.

#include "engine/core/Reflect.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// 0, 0.5 or 1 along x (left to right) for an anchor.
inline float AnchorFractionX(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
/// 0, 0.5 or 1 along y from the top down.
inline float AnchorFractionFromTop(TextAnchor a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

template <>
struct EnumNames<TextAnchor> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "UpperLeft"},  {1, "UpperCenter"},  {2, "UpperRight"},
                {3, "MiddleLeft"}, {4, "MiddleCenter"}, {5, "MiddleRight"},
                {6, "LowerLeft"},  {7, "LowerCenter"},  {8, "LowerRight"}};
    }
};

}  // namespace engine
