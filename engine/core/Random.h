#pragma once
// Seeded random streams. The game's conventions: an integer range gives a..b-1, a real range includes
// both ends. The board draws from Logic(), hints from Hint(), decoration from Look(); nothing that
// decides the game may draw from Look().

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    /// Next raw 32 bits.
    uint32_t NextUInt();
    /// Integer in [a, b); returns a when b <= a.
    int Range(int a, int b);
    /// Real in [a, b], both ends reachable.
    float Range(float a, float b);
    /// Real in [0, 1], both ends reachable.
    float value();

    /// The shared streams. Reseeded by the harness and by the board at level start.
    static Random& Logic();
    static Random& Hint();
    static Random& Look();

private:
    uint32_t s_[4];
};

}  // namespace engine
