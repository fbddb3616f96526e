#pragma once
// A monkey for the game: random taps and drags anywhere on the screen, written as TESSEL_TAPS entries and
// drawn from one seed, so a run that fails can be played again with the same moments. The seed is
// TESSEL_MONKEY_SEED when that is set (to replay a failure), else a fresh one; tests print it.
//
// The mix: taps (buttons, level marks, pieces), as many short drags of about a piece's width (swaps, so a
// level runs out of moves within the minute and its end popups show), and a few long upright drags (the map
// scrolls).

#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

namespace testsupport {

/// Uniform draws from one seed, alike on every machine (the engine is specified; the library's distributions
/// are not, so none is used).
class MonkeyRandom {
public:
    explicit MonkeyRandom(uint64_t seed) : engine_(seed) {}
    /// In [0, 1).
    double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    /// In 0 .. n-1; n > 0.
    size_t Index(size_t n) { return static_cast<size_t>(Unit() * static_cast<double>(n)); }

private:
    std::mt19937_64 engine_;
};

struct MonkeyDef {
    uint64_t seed = 1;
    double start = 3;     // seconds of real time before the first moment (the splash is up by then)
    double seconds = 60;  // the moments span this long after the start
};

/// The seed of this run: TESSEL_MONKEY_SEED, else a fresh one.
inline uint64_t MonkeySeed() {
    if (const char* text = std::getenv("TESSEL_MONKEY_SEED"); text && *text)
        return std::strtoull(text, nullptr, 10);
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
}

/// TESSEL_TAPS entries for `def`: a moment every 0.15 to 0.6 s. The same seed gives the same text on every
/// machine.
inline std::string MonkeyTaps(const MonkeyDef& def) {
    MonkeyRandom random(def.seed);
    auto unit = [&] { return random.Unit(); };
    auto clamp = [](double v) { return v < 0 ? 0.0 : v > 1 ? 1.0 : v; };
    std::ostringstream out;
    out.precision(3);
    out << std::fixed;
    constexpr double kAspect = 9.0 / 16;  // the screen's width over its height
    for (double t = def.start; t < def.start + def.seconds; t += 0.15 + 0.45 * unit()) {
        double x = unit(), y = unit(), kind = unit();
        out << t << '@' << x << ',' << y;
        if (kind >= 0.4 && kind < 0.9) {  // a swap: a drag of half a piece to a piece along one axis
            double step = (0.05 + 0.05 * unit()) * (unit() < 0.5 ? -1 : 1);
            bool across = unit() < 0.5;
            out << '>' << clamp(across ? x + step : x) << ',' << clamp(across ? y : y + step * kAspect);
        } else if (kind >= 0.9) {  // a scroll: a long upright drag
            out << '>' << x << ',' << clamp(y + (unit() - 0.5));
        }
        out << ' ';
    }
    return out.str();
}

}  // namespace testsupport
