// Every ease against its closed form, at both ends, the middle and two points in between.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Double precision keeps the reference values well below the error of the float results they are
// compared with.
constexpr double kPi = 3.14159265358979323846;
// c3 = c1 + 1 makes the back curves land on 1: InBack at t = 1 is c3 - c1 = 1. c4 gives the sine
// in the In and Out elastic curves a period of 0.3 in t, since 2 pi / (10 * c4) = 0.3. c5 gives
// InOutElastic a period of 4.5 / 20 = 0.225.
constexpr double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;

// Four parabolas of one steepness, each centred further right and higher. Since n = d * d,
// neighbouring arcs meet at exactly 1: the first reaches n / (d * d) = 1 at t = 1 / d, and the
// second starts there at 0.25 + 0.75 = 1. For t = 0.5 the second arc applies, giving 0.015625 +
// 0.75 = 0.765625.
double OutBounce(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
    if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
    return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

// The name serves both as the expected result of Easing::Name and as the label in failure
// messages.
struct EaseCase {
    Ease ease;
    const char* name;
    std::function<double(double)> closed;
};

const std::vector<EaseCase>& Cases() {
    using std::pow, std::sin, std::cos, std::sqrt;
    // Built on the first call and shared by the tests afterwards. Row order does not matter,
    // because each row carries its own enum value.
    static const std::vector<EaseCase> cases = {
        {Ease::Linear, "Linear", [](double t) { return t; }},
        {Ease::InQuad, "InQuad", [](double t) { return t * t; }},
        {Ease::OutQuad, "OutQuad", [](double t) { return 1 - (1 - t) * (1 - t); }},
        {Ease::InOutQuad, "InOutQuad",
         [](double t) { return t < 0.5 ? 2 * t * t : 1 - pow(-2 * t + 2, 2) / 2; }},
        {Ease::InCubic, "InCubic", [](double t) { return t * t * t; }},
        {Ease::OutCubic, "OutCubic", [](double t) { return 1 - pow(1 - t, 3); }},
        {Ease::InOutCubic, "InOutCubic",
         [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3) / 2; }},
        {Ease::InQuart, "InQuart", [](double t) { return pow(t, 4); }},
        {Ease::OutQuart, "OutQuart", [](double t) { return 1 - pow(1 - t, 4); }},
        {Ease::InOutQuart, "InOutQuart",
         [](double t) { return t < 0.5 ? 8 * pow(t, 4) : 1 - pow(-2 * t + 2, 4) / 2; }},
        {Ease::InQuint, "InQuint", [](double t) { return pow(t, 5); }},
        {Ease::OutQuint, "OutQuint", [](double t) { return 1 - pow(1 - t, 5); }},
        {Ease::InOutQuint, "InOutQuint",
         [](double t) { return t < 0.5 ? 16 * pow(t, 5) : 1 - pow(-2 * t + 2, 5) / 2; }},
        {Ease::InSine, "InSine", [](double t) { return 1 - cos(t * kPi / 2); }},
        {Ease::OutSine, "OutSine", [](double t) { return sin(t * kPi / 2); }},
        {Ease::InOutSine, "InOutSine", [](double t) { return -(cos(kPi * t) - 1) / 2; }},
        {Ease::InExpo, "InExpo", [](double t) { return t == 0 ? 0 : pow(2, 10 * t - 10); }},
        {Ease::OutExpo, "OutExpo", [](double t) { return t == 1 ? 1 : 1 - pow(2, -10 * t); }},
        {Ease::InOutExpo, "InOutExpo",
         [](double t) {
             // Without this the formula would give 2^-10 / 2, about 0.00049, at t = 0, which is
             // outside the tolerance of 2e-5.
             if (t == 0 || t == 1) return t;
             // The halves meet at 0.5, where both give 0.5. At t = 0.3 the first gives 2^-4 / 2 =
             // 0.03125.
             return t < 0.5 ? pow(2, 20 * t - 10) / 2 : (2 - pow(2, -20 * t + 10)) / 2;
         }},
        {Ease::InCirc, "InCirc", [](double t) { return 1 - sqrt(1 - t * t); }},
        {Ease::OutCirc, "OutCirc", [](double t) { return sqrt(1 - (t - 1) * (t - 1)); }},
        {Ease::InOutCirc, "InOutCirc",
         [](double t) {
             // At t = 0.3 this is (1 - sqrt(1 - 0.36)) / 2 = 0.1. At t = 0.5 the second half
             // applies and its root is 0, leaving 0.5.
             return t < 0.5 ? (1 - sqrt(1 - pow(2 * t, 2))) / 2 : (sqrt(1 - pow(-2 * t + 2, 2)) + 1) / 2;
         }},
        {Ease::InBack, "InBack", [](double t) { return c3 * t * t * t - c1 * t * t; }},
        {Ease::OutBack, "OutBack", [](double t) { return 1 + c3 * pow(t - 1, 3) + c1 * pow(t - 1, 2); }},
        {Ease::InOutBack, "InOutBack",
         [](double t) {
             // The curve leaves the range 0 to 1 near its ends: t = 0.3 gives about -0.0788. Both
             // halves give 0.5 in the middle, because the c2 terms cancel there.
             return t < 0.5 ? (pow(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
         }},
        {Ease::InElastic, "InElastic",
         [](double t) {
             // At t = 0 the formula alone would leave about -0.00049 instead of 0.
             if (t == 0 || t == 1) return t;
             return -pow(2, 10 * t - 10) * sin((t * 10 - 10.75) * c4);
         }},
        {Ease::OutElastic, "OutElastic",
         [](double t) {
             if (t == 0 || t == 1) return t;
             // The wave dies away around 1, so values above 1 are expected: t = 0.3 gives 1 -
             // 0.125 = 0.875, and t = 0.5 gives 1.015625.
             return pow(2, -10 * t) * sin((t * 10 - 0.75) * c4) + 1;
         }},
        {Ease::InOutElastic, "InOutElastic",
         [](double t) {
             if (t == 0 || t == 1) return t;
             // The shift 11.125 is 10 plus a quarter of the 4.5 period, so the sine is -1 at t =
             // 0.5 and both halves give 0.5.
             return t < 0.5 ? -(pow(2, 20 * t - 10) * sin((20 * t - 11.125) * c5)) / 2
                            : (pow(2, -20 * t + 10) * sin((20 * t - 11.125) * c5)) / 2 + 1;
         }},
        {Ease::InBounce, "InBounce", [](double t) { return 1 - OutBounce(1 - t); }},
        {Ease::OutBounce, "OutBounce", [](double t) { return OutBounce(t); }},
        {Ease::InOutBounce, "InOutBounce",
         [](double t) { return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; }},
    };
    return cases;
}

TEST(Ease, EveryKindMatchesItsClosedForm) {
    // A new ease without a row here fails at once instead of going untested. The count alone would
    // miss one row doubled and another left out; the distinct names checked further down catch
    // that.
    ASSERT_EQ(static_cast<int>(Cases().size()), Easing::kCount) << "one case per ease";
    for (const EaseCase& c : Cases()) {
        // These points reach both halves of the InOut curves, with 0.5 itself falling in the
        // second, and all four arcs of OutBounce: 0.3, 0.5, 0.8 and 1 each land in a different
        // one.
        for (double t : {0.0, 0.3, 0.5, 0.8, 1.0}) {
            EXPECT_NEAR(Easing::Evaluate(c.ease, static_cast<float>(t)), c.closed(t), 2e-5)
                << c.name << " at " << t;
        }
        // The tolerance above is not enough at the ends, since tween tests compare final positions
        // with exact equality.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0), 0.0f) << c.name << " starts exactly at 0";
        EXPECT_EQ(Easing::Evaluate(c.ease, 1), 1.0f) << c.name << " ends exactly at 1";
    }
}

TEST(Ease, FractionsOutsideThePlayAreHeldAtTheEnds) {
    for (const EaseCase& c : Cases()) {
        EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f) << c.name;
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.0f) << c.name;
        // NaN fails every ordered comparison, so an ordinary range check can let it through. It
        // must come out as the start value rather than spread into positions.
        EXPECT_EQ(Easing::Evaluate(c.ease, std::nanf("")), 0.0f) << c.name;
    }
}

TEST(Ease, NamesRoundTripAndAreDistinct) {
    std::set<std::string> seen;
    for (const EaseCase& c : Cases()) {
        EXPECT_STREQ(Easing::Name(c.ease), c.name);
        auto back = Easing::FromName(c.name);
        // An assertion rather than an expectation, because the next line dereferences the
        // optional.
        ASSERT_TRUE(back.has_value()) << c.name;
        EXPECT_EQ(*back, c.ease);
        // insert reports false for a name already in the set, which exposes two rows sharing a
        // name.
        EXPECT_TRUE(seen.insert(c.name).second) << c.name;
    }
    EXPECT_FALSE(Easing::FromName("OutSideways").has_value());
    EXPECT_EQ(EnumNames<Ease>::Get().size(), Cases().size()) << "templates can name every ease";
}

}  // namespace
