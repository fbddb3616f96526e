#pragma once
// RangeFloat: a range of reals, min included and max excluded for InsideRange.

#include "engine/core/Reflect.h"

namespace BrindleUtility {

class RangeFloat {
public:
    float min = 0;
    float max = 0;

    RangeFloat() = default;
    RangeFloat(float min, float max) : min(min), max(max) {}

    /// Uniform in [min, max], from the look stream (nothing that decides the game draws from it).
    float Random() const;
    /// min <= value < max.
    bool InsideRange(float value) const { return value >= min && value < max; }

    static void Describe(engine::Reflect<RangeFloat>& r) {
        r.Field("min", &RangeFloat::min).Field("max", &RangeFloat::max);
    }
};

}  // namespace BrindleUtility
