#pragma once
// Decimal text of small integers without formatting each time: the texts of -100..100 come from a table
// built on first use.

#include <cstdint>
#include <string>

namespace Tessel::Data::Json {

class FastIntToString {
public:
    static std::string ToStringFast(int32_t value);
};

}  // namespace Tessel::Data::Json
