#pragma once
// Easing curves: one table of functions maps a play fraction t in [0, 1] to a progress value (0 at t = 0,
// 1 at t = 1; back and elastic curves overshoot in between). Templates name an ease by its member name
// ("OutBack").

#include <optional>
#include <string_view>

#include "engine/core/Reflect.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
inline constexpr int kCount = static_cast<int>(Ease::InOutBounce) + 1;
/// Progress at fraction `t`; `t` is clamped to [0, 1] first, so both ends are exact.
float Evaluate(Ease ease, float t);
/// The member name ("InOutQuad").
const char* Name(Ease ease);
/// The ease of a member name, or nothing.
std::optional<Ease> FromName(std::string_view name);
}  // namespace Easing

template <>
struct EnumNames<Ease> {
    static std::vector<std::pair<long long, std::string>> Get();
};

}  // namespace engine
