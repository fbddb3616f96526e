#pragma once
// The plain number format of the game's texts (number nodes as text, stored preferences): a point for
// decimals, a comma for groups, no other culture. Parsing follows the rules of the game's scripts: blanks
// around and a leading sign everywhere; floating values also take a point, an exponent, group separators
// in the whole part and the words "NaN", "Infinity" and "-Infinity"; a value out of range does not parse
// (a floating value too small for its type reads as zero).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessel::Data::Json {

class NumberText {
public:
    static std::optional<int32_t> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseLong(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    /// "True" or "False" in any letter case, blanks allowed.
    static std::optional<bool> ParseBool(std::string_view text);

    static std::string Format(int32_t value);
    static std::string Format(int64_t value);
    /// General format, up to 7 significant digits ("0.1", "1E+08", "NaN", "Infinity").
    static std::string Format(float value);
    /// General format, up to 15 significant digits.
    static std::string Format(double value);
    static std::string Format(bool value) { return value ? "True" : "False"; }
    /// Appends what Format gives, without a text of its own.
    static void AppendTo(std::string& out, int32_t value);
    static void AppendTo(std::string& out, int64_t value);
    static void AppendTo(std::string& out, float value);
    static void AppendTo(std::string& out, double value);

    /// Whether the magnitude of a decimal number text (digits, point, exponent) lies below one; used to
    /// tell an underflow from an overflow when a conversion reports "out of range".
    static bool IsBelowOne(std::string_view cleanDecimal);
};

}  // namespace Tessel::Data::Json
