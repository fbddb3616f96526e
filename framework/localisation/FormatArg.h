#pragma once
// One argument of a composite format ("{0}"): text, a whole number, a real number, a flag, or an engine
// Value. Converts implicitly, so game code writes LocalizedUtil::t("GetCoin", {10}) or
// LocalizedUtil::t("Growth_Time", {TimeUtil::FormatTime(t, "mm:ss")}).

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Value.h"

namespace Tessel::Localization {

class FormatArg {
public:
    enum class Kind { None, Text, Int, UInt, Float, Double, Bool };

    FormatArg() = default;
    FormatArg(const char* text);       // NOLINT: null gives an empty argument
    FormatArg(std::string text);       // NOLINT
    FormatArg(std::string_view text);  // NOLINT
    FormatArg(bool value);             // NOLINT
    FormatArg(float value);            // NOLINT
    FormatArg(double value);           // NOLINT
    /// Whole numbers of any width; `char` is left out so that a stray character is not read as a number.
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char> &&
             !std::is_same_v<I, char8_t> && !std::is_same_v<I, char16_t> && !std::is_same_v<I, char32_t>)
        FormatArg(I value) {  // NOLINT
        bits_ = static_cast<int>(sizeof(I) * 8);
        if constexpr (std::is_signed_v<I>) {
            kind_ = Kind::Int;
            int_ = static_cast<int64_t>(value);
        } else {
            kind_ = Kind::UInt;
            uint_ = static_cast<uint64_t>(value);
        }
    }
    /// Bools, numbers and texts as themselves; vectors as "(x, y, z)"; anything else as its kind's name.
    FormatArg(const engine::Value& value);  // NOLINT

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    int64_t intValue() const { return int_; }
    uint64_t uintValue() const { return uint_; }
    double realValue() const { return real_; }
    bool boolValue() const { return bool_; }
    /// Width of the whole number it came from (hex of a negative number uses it).
    int bits() const { return bits_; }

private:
    Kind kind_ = Kind::None;
    std::string text_;
    int64_t int_ = 0;
    uint64_t uint_ = 0;
    double real_ = 0;
    bool bool_ = false;
    int bits_ = 32;
};

using FormatArgs = std::vector<FormatArg>;

}  // namespace Tessel::Localization
