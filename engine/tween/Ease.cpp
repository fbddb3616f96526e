/*
 * Computes easing curves from a handful of basic shapes: two templates turn an in curve into its
 * out and in-out forms, and one constant table ties each enum value to its name and function.
 * Evaluate and Name index that table by the enum's number, while FromName and the enum listing
 * scan it by row. Evaluate settles both ends itself, so a table function is only called with t
 * strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;  // overshoot of the back curves (about 10 %)
// InOut halves what its in curve returns, so the constant is enlarged to keep the dip near 10 %:
// InBackStrong goes down to about -0.2, which becomes -0.1.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;  // period of the elastic curves
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas of equal curvature that meet at height 1. The first reaches 1 at t = 1 / 2.75;
// the next ones dip to 0.75, 0.9375 and 0.984375 in their middles. Changing one offset alone makes
// the curve jump at a joint.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Builds the in-out form from an in curve: the first half runs it, the second half mirrors it.
template <float (*In)(float)>
float InOut(float t) {
    // With InQuad, t = 0.75 gives 1 - In(0.5) / 2 = 0.875. The halves meet at 0.5 only because
    // In(1) is 1.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}
template <float (*In)(float)>
float Out(float t) {
    return 1 - In(1 - t);
}

float Linear(float t) {
    return t;
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InExpo(float t) {
    // The power alone gives 2^-10, about 0.001, at t = 0; the test makes the start exact.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float InCirc(float t) {
    // Beyond t = 1 the root would be NaN; the clamp in Evaluate keeps such values out.
    return 1 - std::sqrt(1 - t * t);
}
float InBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float InBackStrong(float t) {
    return (kBackInOut + 1) * t * t * t - kBackInOut * t * t;
}
float InElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // The shift of 10.75 puts the sine at -1 for t = 1, so the curve arrives at exactly the value
    // the end test returns. The wide form needs 11.125 for its longer period.
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
}
float InElasticWide(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 11.125f) * kElasticInOut);
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

struct Entry {
    Ease ease;
    const char* name;
    float (*fn)(float);
};

// The one table: order follows the enum.
constexpr Entry kTable[] = {
    {Ease::Linear, "Linear", Linear},
    {Ease::InQuad, "InQuad", InQuad},
    {Ease::OutQuad, "OutQuad", Out<InQuad>},
    {Ease::InOutQuad, "InOutQuad", InOut<InQuad>},
    {Ease::InCubic, "InCubic", InCubic},
    {Ease::OutCubic, "OutCubic", Out<InCubic>},
    {Ease::InOutCubic, "InOutCubic", InOut<InCubic>},
    {Ease::InQuart, "InQuart", InQuart},
    {Ease::OutQuart, "OutQuart", Out<InQuart>},
    {Ease::InOutQuart, "InOutQuart", InOut<InQuart>},
    {Ease::InQuint, "InQuint", InQuint},
    {Ease::OutQuint, "OutQuint", Out<InQuint>},
    {Ease::InOutQuint, "InOutQuint", InOut<InQuint>},
    {Ease::InSine, "InSine", InSine},
    {Ease::OutSine, "OutSine", Out<InSine>},
    {Ease::InOutSine, "InOutSine", InOut<InSine>},
    {Ease::InExpo, "InExpo", InExpo},
    {Ease::OutExpo, "OutExpo", Out<InExpo>},
    {Ease::InOutExpo, "InOutExpo", InOut<InExpo>},
    {Ease::InCirc, "InCirc", InCirc},
    {Ease::OutCirc, "OutCirc", Out<InCirc>},
    {Ease::InOutCirc, "InOutCirc", InOut<InCirc>},
    {Ease::InBack, "InBack", InBack},
    {Ease::OutBack, "OutBack", Out<InBack>},
    {Ease::InOutBack, "InOutBack", InOut<InBackStrong>},
    {Ease::InElastic, "InElastic", InElastic},
    {Ease::OutElastic, "OutElastic", Out<InElastic>},
    {Ease::InOutElastic, "InOutElastic", InOut<InElasticWide>},
    {Ease::InBounce, "InBounce", InBounce},
    {Ease::OutBounce, "OutBounce", OutBounce},
    {Ease::InOutBounce, "InOutBounce", InOutBounce},
};
// Checks the number of rows, not their order: two swapped rows would still compile, and At would
// return the wrong curve.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == Easing::kCount, "one table entry per ease");

const Entry& At(Ease ease) {
    int i = static_cast<int>(ease);
    // A number outside the enum falls back to row 0, Linear.
    return kTable[(i >= 0 && i < Easing::kCount) ? i : 0];
}

}  // namespace

namespace Easing {

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    return At(ease).fn(t);
}

const char* Name(Ease ease) {
    return At(ease).name;
}

// Matches exactly, including case: "OutBack" is found, "outback" gives nothing.
std::optional<Ease> FromName(std::string_view name) {
    for (const Entry& e : kTable)
        if (name == e.name) return e.ease;
    return std::nullopt;
}

}  // namespace Easing

std::vector<std::pair<long long, std::string>> EnumNames<Ease>::Get() {
    std::vector<std::pair<long long, std::string>> out;
    for (const Entry& e : kTable) out.emplace_back(static_cast<long long>(e.ease), e.name);
    return out;
}

}  // namespace engine
