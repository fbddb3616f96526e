/*
 * Returns small values as copies from a table filled once, and formats the rest.
 */
#include "framework/json/FastIntToString.h"

#include <array>

namespace Tessel::Data::Json {

std::string FastIntToString::ToStringFast(int32_t value) {
    static const std::array<std::string, 201> table = [] {
        std::array<std::string, 201> t;
        for (int i = -100; i <= 100; ++i) t[static_cast<size_t>(i + 100)] = std::to_string(i);
        return t;
    }();
    // The offset maps -100 to entry 0, 7 to 107 and 100 to 200.
    if (value >= -100 && value <= 100) return table[static_cast<size_t>(value + 100)];
    return std::to_string(value);
}

}  // namespace Tessel::Data::Json
