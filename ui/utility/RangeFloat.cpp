/*
 * Leaves the draw, with the bounds passed as they are, to the look stream.
 */
#include "ui/utility/RangeFloat.h"

#include "engine/core/Random.h"

namespace BrindleUtility {

float RangeFloat::Random() const {
    return engine::Random::Look().Range(min, max);
}

}  // namespace BrindleUtility
