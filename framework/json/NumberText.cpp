/*
 * Converts between plain text and numbers or flags, with the charconv functions doing the numeric
 * work so that the process locale has no influence. Number parsing trims blanks, copies the
 * accepted characters into a scratch string and requires std::from_chars to consume all of it.
 * That call reports overflow and underflow with one and the same code, so the floating path asks
 * IsBelowOne which of them happened. In the other direction AppendTo formats through a stack
 * buffer, and the numeric Format overloads run AppendTo on an empty string. Nothing is kept
 * between calls.
 */
#include "framework/json/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Tessel::Data::Json {

namespace {

// The range '\t' to '\r' also takes in line feed, vertical tab and form feed. Bytes of multi-byte
// UTF-8 characters never match, whether char is signed or not.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // The sign is already off, so a digit must follow. Without this test "+-5" would go on as "-5"
    // and parse.
    if (s.empty() || !IsDigit(s.front())) return std::nullopt;
    // Parse with the sign in place so that the most negative value fits.
    std::string buf;
    buf.reserve(s.size() + 1);
    if (negative) buf.push_back('-');
    buf.append(s);
    T value{};
    auto [end, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    // Overflow sets ec, while a tail as in "12a" or "1,000" leaves end short of the buffer's end;
    // both give nullopt.
    if (ec != std::errc() || end != buf.data() + buf.size()) return std::nullopt;
    return value;
}

enum class Special { No, NaN, PlusInf, MinusInf };

// The match is exact and case-sensitive. Other spellings such as "inf" or "nan", which from_chars
// itself would accept, fail later in CleanDecimal because they hold no digits.
Special SpecialWord(std::string_view s) {
    if (s == "NaN") return Special::NaN;
    if (s == "Infinity" || s == "+Infinity") return Special::PlusInf;
    if (s == "-Infinity") return Special::MinusInf;
    return Special::No;
}

/// Reduces a floating text to sign, digits, point and exponent; false when it is not a number.
bool CleanDecimal(std::string_view s, std::string& out) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') out.push_back('-');
        ++i;
    }
    int digits = 0;
    // Commas are dropped once a digit has been seen, wherever they stand: "-1,234.5e3" becomes
    // "-1234.5e3" and "1,2" becomes "12", but ",5" fails.
    while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && digits > 0))) {
        if (s[i] != ',') {
            out.push_back(s[i]);
            ++digits;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        out.push_back('.');
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            out.push_back(s[i++]);
            ++digits;
        }
    }
    // Digits on either side of the point are enough, so "5." and ".5" pass while "." and "-" do
    // not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        out.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) out.push_back(s[i++]);
        int expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            out.push_back(s[i++]);
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    // Anything left over, as in "1.5f", makes the text invalid. On false, out may already hold
    // part of the number, so the caller must discard it.
    return i == s.size();
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    std::string_view s = Trim(text);
    switch (SpecialWord(s)) {
        case Special::NaN:
            return std::numeric_limits<T>::quiet_NaN();
        case Special::PlusInf:
            return std::numeric_limits<T>::infinity();
        case Special::MinusInf:
            return -std::numeric_limits<T>::infinity();
        case Special::No:
            break;
    }
    std::string clean;
    clean.reserve(s.size());
    if (!CleanDecimal(s, clean)) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // from_chars leaves value untouched here, so the result is decided from the text: "1e-400"
    // gives 0, "-1e-400" gives negative zero and "1e400" gives nullopt.
    if (ec == std::errc::result_out_of_range) {
        if (!NumberText::IsBelowOne(clean)) return std::nullopt;
        return clean.front() == '-' ? -T(0) : T(0);
    }
    if (ec != std::errc() || end != clean.data() + clean.size()) return std::nullopt;
    return value;
}

// Formats into a stack buffer and appends, so that writers building long texts allocate nothing per number.
template <class T>
void AppendFloating(std::string& out, T value, int precision) {
    // NaN and infinity are handled before to_chars, which would write "nan" and "inf"; the words
    // used here are ones that SpecialWord reads back.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    // On failure end moves back to the start, so nothing is appended.
    if (ec != std::errc()) end = buf;
    for (char* p = buf; p != end; ++p)
        if (*p == 'e') *p = 'E';
    out.append(buf, end);
}

template <class T>
void AppendInteger(std::string& out, T value) {
    // The longest 64-bit value, "-9223372036854775808", takes 20 characters.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ec == std::errc() ? end : buf);
}

// Picks the AppendTo overload by the type of value, which keeps Format and AppendTo identical in
// their output.
template <class T>
std::string Formatted(T value) {
    std::string out;
    NumberText::AppendTo(out, value);
    return out;
}

}  // namespace

std::optional<int32_t> NumberText::ParseInt(std::string_view text) {
    return ParseInteger<int32_t>(text);
}
std::optional<int64_t> NumberText::ParseLong(std::string_view text) {
    return ParseInteger<int64_t>(text);
}
std::optional<float> NumberText::ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}
std::optional<double> NumberText::ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

std::optional<bool> NumberText::ParseBool(std::string_view text) {
    std::string_view s = Trim(text);
    // Only the first argument is lowered, and only for ASCII letters, so the second must be given
    // in lower case.
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equalsNoCase(s, "true")) return true;
    if (equalsNoCase(s, "false")) return false;
    return std::nullopt;
}

std::string NumberText::Format(int32_t value) {
    return Formatted(value);
}
std::string NumberText::Format(int64_t value) {
    return Formatted(value);
}
std::string NumberText::Format(float value) {
    return Formatted(value);
}
std::string NumberText::Format(double value) {
    return Formatted(value);
}

void NumberText::AppendTo(std::string& out, int32_t value) {
    AppendInteger(out, value);
}
void NumberText::AppendTo(std::string& out, int64_t value) {
    AppendInteger(out, value);
}
void NumberText::AppendTo(std::string& out, float value) {
    // Seven digits print 0.1f as "0.1", but some floats need nine to read back unchanged: 16777216
    // becomes "1.677722E+07".
    AppendFloating(out, value, 7);
}
void NumberText::AppendTo(std::string& out, double value) {
    // Fifteen digits hide binary noise, so 0.1 + 0.2 prints as "0.3"; an exact round trip can need
    // seventeen.
    AppendFloating(out, value, 15);
}

// Adds the decimal position of the first nonzero digit to the exponent; a negative sum means below
// one. "123e-3" gives 2 - 3 = -1, so true; "0.5e400" gives -1 + 400 = 399, so false.
bool NumberText::IsBelowOne(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    // Position of the leading digit: 0 for units, -1 for tenths, ...
    long position = 0;
    bool found = false;
    long whole = 0;
    while (i < s.size() && IsDigit(s[i])) {
        // Leading zeros are not counted, so "007" has one whole digit and position 0.
        if (found || s[i] != '0') {
            found = true;
            ++whole;
        }
        ++i;
    }
    if (found) {
        position = whole - 1;
    } else {
        long zeros = 0;
        if (i < s.size() && s[i] == '.') {
            ++i;
            while (i < s.size() && s[i] == '0') {
                ++zeros;
                ++i;
            }
            if (i < s.size() && IsDigit(s[i])) found = true;
        }
        if (!found) return true;  // zero
        // For "0.05" one zero follows the point, which puts the leading digit at -2.
        position = -(zeros + 1);
    }
    while (i < s.size() && s[i] != 'e' && s[i] != 'E') ++i;
    long exponent = 0;
    if (i < s.size()) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
        while (i < s.size() && IsDigit(s[i])) {
            if (exponent < 1000000000L) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (negative) exponent = -exponent;
    }
    return position + exponent < 0;
}

}  // namespace Tessel::Data::Json
