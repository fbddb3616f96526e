/*
 * Expands placeholder texts in a single pass: Walk splits the text into literal pieces and
 * placeholders and hands each to a callback. Format's callbacks append to the output, with each
 * argument going through FormatOne and then being padded; Check's callbacks only record the
 * highest index and test the format's shape. Numbers are worked on as decimal text: the general
 * form goes through Decimal, while F, N and digit patterns start from Fixed. Errors travel back as
 * FormatResult; the first one ends the pass, and Walk adds the position to its message.
 */
#include "framework/localisation/CompositeFormat.h"

// Sections: number text (digits of reals, fixed and general forms, grouping), the item formats, the
// placeholder parser shared by Format and Check.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace Tessel::Localization {

namespace {

// Limits keep a bad table text from asking for huge paddings or precisions.
constexpr int kMaxIndex = 1000000;
constexpr int kMaxAlignment = 100000;
constexpr int kMaxPrecision = 99;

FormatResult Ok(std::string text) {
    return {true, std::move(text), {}};
}
FormatResult Fail(std::string error) {
    return {false, {}, std::move(error)};
}

// ---- Number text
// ---------------------------------------------------------------------------------------------

/// A finite real as significant digits d0 d1 d2 ... with the point after d0, times ten to `exponent`.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros except for the value 0 ("0")
    // 12.5 is held as digits "125" with exponent 1, and 0.04 as "4" with exponent -2.
    int exponent = 0;
};

/// From scientific text such as "-1.2345e+02".
Decimal ParseScientific(std::string_view s) {
    Decimal d;
    size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i)
        if (s[i] != '.') d.digits += s[i];
    // atoi accepts the leading sign of "+02" but needs a terminated string, hence the copy of the
    // view's tail.
    if (i < s.size()) d.exponent = std::atoi(std::string(s.substr(i + 1)).c_str());
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits == "0") d.exponent = 0;
    return d;
}

/// Shortest digits that read back as the same value (of the argument's own precision).
Decimal Shortest(double value, bool single) {
    char buf[64];
    auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value),
                                    std::chars_format::scientific)
                    : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return ParseScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

/// `significant` digits, rounded.
Decimal Rounded(double value, int significant) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, value);
    return ParseScientific(buf);
}

// Places the point by the exponent: "125" with 1 gives "12.5", "5" with 3 is filled up to "5000",
// and "4" with -2 gets one zero after the point, "0.04".
std::string FixedText(const Decimal& d) {
    std::string out;
    if (d.exponent >= 0) {
        size_t intLen = static_cast<size_t>(d.exponent) + 1;
        std::string digits = d.digits;
        if (digits.size() < intLen) digits.append(intLen - digits.size(), '0');
        out = digits.substr(0, intLen);
        if (digits.size() > intLen) out += "." + digits.substr(intLen);
    } else {
        out = "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    }
    return (d.negative ? "-" : "") + out;
}

// The exponent has a sign and at least two digits, as in "1E-05" or "1.5E+16"; a single digit is
// written without a point.
std::string ScientificText(const Decimal& d, char e) {
    std::string out = d.negative ? "-" : "";
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    int x = d.exponent;
    char exp[16];
    std::snprintf(exp, sizeof exp, "%c%c%02d", e, x < 0 ? '-' : '+', x < 0 ? -x : x);
    return out + exp;
}

/// The general form: fixed while the exponent lies in (-5, limit), scientific beyond.
std::string GeneralText(const Decimal& d, int limit, char e) {
    if (d.exponent > -5 && d.exponent < limit) return FixedText(d);
    return ScientificText(d, e);
}

// An empty result means the value is finite and the caller may go on to its digits.
std::optional<std::string> NonFinite(double v) {
    if (std::isnan(v)) return std::string("NaN");
    if (std::isinf(v)) return std::string(v < 0 ? "-\u221E" : "\u221E");
    return std::nullopt;
}

/// Fixed with `decimals`, a half rounded away from zero on the value's exact digits (so 2.5 gives "3" and
/// 1.005, stored as 1.00499..., gives "1.00"); whole numbers stay exact.
std::string Fixed(const FormatArg& arg, int decimals) {
    using K = FormatArg::Kind;
    // A double holds whole numbers exactly only up to 2^53, so integers are printed directly and
    // given zeros as decimals.
    if (arg.kind() == K::Int || arg.kind() == K::UInt) {
        std::string s =
            arg.kind() == K::Int ? std::to_string(arg.intValue()) : std::to_string(arg.uintValue());
        if (decimals > 0) s += "." + std::string(static_cast<size_t>(decimals), '0');
        return s;
    }
    if (auto nf = NonFinite(arg.realValue())) return *nf;
    // Enough extra digits that the printed ones up to the rounding place are exact, not rounded.
    char buf[800];
    // Asking for just `decimals` digits would leave the rounding to snprintf, which typically
    // takes an exact tie to the even digit and would turn 2.5 into "2".
    std::snprintf(buf, sizeof buf, "%.*f", 2 * decimals + 25, arg.realValue());
    std::string s = buf;
    bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    size_t dot = s.find('.');
    // The point is left out so that a carry can run across it. 9.996 with two decimals keeps
    // "999", rounds up to "1000" and is split again as "10.00".
    std::string digits = s.substr(0, dot) + s.substr(dot + 1, static_cast<size_t>(decimals));
    // The first dropped digit decides alone. The sign is already off, so rounding up here means
    // away from zero.
    if (s[dot + 1 + static_cast<size_t>(decimals)] >= '5') {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(0, "1");
        else
            ++digits[i - 1];
    }
    // Measured after the rounding, because a carry may have added a digit in front.
    size_t wholeLen = digits.size() - static_cast<size_t>(decimals);
    std::string out = digits.substr(0, wholeLen);
    if (decimals > 0) out += "." + digits.substr(wholeLen);
    // A value that rounds to zero reads as plain zero, without a sign.
    if (negative && out.find_first_not_of("0.") != std::string::npos) out.insert(0, "-");
    return out;
}

/// Thousands separators in the whole part of a number text.
std::string Grouped(const std::string& s) {
    size_t start = (s[0] == '-') ? 1 : 0;
    size_t end = s.find('.');
    if (end == std::string::npos) end = s.size();
    std::string whole = s.substr(start, end - start);
    std::string out;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: in "1234567"
        // before the 2 and the 5. The test on i keeps "123" from starting with one.
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return s.substr(0, start) + out + s.substr(end);
}

bool IsWhole(const FormatArg& arg) {
    return arg.kind() == FormatArg::Kind::Int || arg.kind() == FormatArg::Kind::UInt;
}

// ---- Item formats
// ----------------------------------------------------------------------------------------------

std::string General(const FormatArg& arg, int precision) {
    using K = FormatArg::Kind;
    // Precision 0 stands for none given, so "G0" acts like "G" and whole numbers print in full.
    if (IsWhole(arg) && precision == 0)
        return arg.kind() == K::Int ? std::to_string(arg.intValue()) : std::to_string(arg.uintValue());
    double v = arg.kind() == K::Int    ? static_cast<double>(arg.intValue())
               : arg.kind() == K::UInt ? static_cast<double>(arg.uintValue())
                                       : arg.realValue();
    if (auto nf = NonFinite(v)) return *nf;
    bool single = arg.kind() == K::Float;
    if (precision == 0) return GeneralText(Shortest(v, single), single ? 7 : 15, 'E');
    // The precision is also the limit for the fixed form: 1234 with "G2" rounds to digits "12"
    // with exponent 3 and prints "1.2E+03".
    return GeneralText(Rounded(v, precision), precision, 'E');
}

// Expects a numeric argument, as FormatOne answers the other kinds first. hasPrecision tells "F0",
// no decimals, from "F", two decimals; D, X and G treat both cases alike.
FormatResult Standard(const FormatArg& arg, char letter, int precision, bool hasPrecision) {
    using K = FormatArg::Kind;
    switch (letter) {
        case 'D':
        case 'd': {
            if (!IsWhole(arg)) return Fail("format D needs a whole number");
            bool negative = arg.kind() == K::Int && arg.intValue() < 0;
            // The negation is done unsigned because the most negative 64-bit value has no positive
            // counterpart; it wraps to 9223372036854775808 as wanted.
            std::string digits = arg.kind() == K::Int
                                     ? std::to_string(negative ? -static_cast<uint64_t>(arg.intValue())
                                                               : static_cast<uint64_t>(arg.intValue()))
                                     : std::to_string(arg.uintValue());
            // Padding counts digits only, and the sign is added afterwards: -5 with "D3" gives
            // "-005".
            if (static_cast<int>(digits.size()) < precision)
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            return Ok((negative ? "-" : "") + digits);
        }
        case 'X':
        case 'x': {
            if (!IsWhole(arg)) return Fail("format X needs a whole number");
            uint64_t bits = arg.kind() == K::Int ? static_cast<uint64_t>(arg.intValue()) : arg.uintValue();
            // Cuts the sign extension back to the argument's own width, so a 32-bit -1 prints as
            // FFFFFFFF. A shift by 64 would be undefined, so full-width values skip the mask.
            if (arg.bits() < 64) bits &= (uint64_t{1} << arg.bits()) - 1;
            char buf[32];
            std::snprintf(buf, sizeof buf, letter == 'X' ? "%llX" : "%llx",
                          static_cast<unsigned long long>(bits));
            std::string s = buf;
            if (static_cast<int>(s.size()) < precision)
                s.insert(0, static_cast<size_t>(precision) - s.size(), '0');
            return Ok(s);
        }
        case 'F':
        case 'f':
            return Ok(Fixed(arg, hasPrecision ? precision : 2));
        case 'N':
        case 'n': {
            std::string s = Fixed(arg, hasPrecision ? precision : 2);
            // Only finite values are grouped. Whole numbers pass 0.0, so realValue() is not asked
            // of them.
            return Ok(NonFinite(IsWhole(arg) ? 0.0 : arg.realValue()) ? s : Grouped(s));
        }
        case 'G':
        case 'g': {
            std::string s = General(arg, precision);
            if (letter == 'g')
                for (char& c : s)
                    if (c == 'E') c = 'e';
            return Ok(s);
        }
        default:
            return Fail(std::string("unknown number format '") + letter + "'");
    }
}

/// Patterns of 0 # . , : "00" pads to two digits, "0.0#" keeps one or two decimals, "#,##0" groups.
FormatResult Pattern(const FormatArg& arg, std::string_view pattern) {
    if (pattern.find_first_not_of("0#.,") != std::string_view::npos)
        return Fail("unsupported number format \"" + std::string(pattern) + "\"");
    size_t point = pattern.find('.');
    std::string_view whole = pattern.substr(0, point);
    std::string_view frac = point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    // Refuses a second point, a comma among the decimals and a comma that ends the whole part, as
    // in "0.0.0", "0.0,0" and "0,".
    if (frac.find_first_of(".,") != std::string_view::npos || (!whole.empty() && whole.back() == ','))
        return Fail("unsupported number format \"" + std::string(pattern) + "\"");
    int minWhole = 0, minFrac = 0, maxFrac = static_cast<int>(frac.size());
    // Each comparison adds 0 or 1. "#,##0" thus needs one whole digit, and "0.0#" needs one
    // decimal and allows two.
    for (char c : whole) minWhole += c == '0';
    for (char c : frac) minFrac += c == '0';
    // Only the presence of a comma counts, not its place: "0,0" also groups by threes.
    bool group = whole.find(',') != std::string_view::npos;

    std::string s = Fixed(arg, maxFrac);
    if (s.find_first_not_of("-0123456789.") != std::string::npos) return Ok(s);  // NaN, infinity
    // The sign comes off before padding and grouping, which count digits, and goes back at the
    // end: -5 with "000" gives "-005".
    bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    size_t dot = s.find('.');
    // Decimals beyond the required ones lose their trailing zeros: 1.5 with "0.0#" arrives as
    // "1.50" and leaves as "1.5".
    std::string w = s.substr(0, dot), f = dot == std::string::npos ? "" : s.substr(dot + 1);
    while (static_cast<int>(f.size()) > minFrac && f.back() == '0') f.pop_back();
    // A lone zero is dropped and comes back only if the pattern asks for it: 0.5 gives ".5" with
    // "#.0" and "0.5" with "0.0", and 0 with "#" gives an empty text.
    if (w == "0") w.clear();
    if (static_cast<int>(w.size()) < minWhole) w.insert(0, static_cast<size_t>(minWhole) - w.size(), '0');
    // Runs after the padding so that filled-in zeros are grouped too: 12 with "00,000" gives
    // "00,012".
    if (group && !w.empty()) w = Grouped(w);
    std::string out = w + (f.empty() ? "" : "." + f);
    if (negative && out.find_first_not_of("0.,") != std::string::npos) out.insert(0, "-");
    return Ok(out);
}

// ---- Placeholder parser -----------------------------------------------------------------------------------

struct Item {
    int index = 0;
    int alignment = 0;
    // A view into the walked text, valid only while that text lives. It is empty for "{0}" and
    // "{0:}" alike.
    std::string_view itemFormat;
};

/// Walks `format`: literal text goes to `literal`, each placeholder to `item`; an error stops the walk.
FormatResult Walk(std::string_view f, const std::function<void(std::string_view)>& literal,
                  const std::function<FormatResult(const Item&)>& item) {
    // Positions are byte offsets counted from zero.
    auto at = [](size_t i) { return " at position " + std::to_string(i); };
    size_t i = 0, n = f.size();
    while (i < n) {
        char c = f[i];
        if (c == '}') {
            if (i + 1 < n && f[i + 1] == '}') {
                // Literal text can arrive in several pieces: "a{{b" calls literal with "a", "{"
                // and "b".
                literal("}");
                i += 2;
                continue;
            }
            return Fail("unmatched '}'" + at(i));
        }
        if (c != '{') {
            size_t next = f.find_first_of("{}", i);
            if (next == std::string_view::npos) next = n;
            literal(f.substr(i, next - i));
            i = next;
            continue;
        }
        if (i + 1 < n && f[i + 1] == '{') {
            literal("{");
            i += 2;
            continue;
        }
        size_t open = i++;
        // The index must follow the brace directly, so "{ 0}" is an error, although blanks after
        // the index are skipped.
        if (i >= n || f[i] < '0' || f[i] > '9') return Fail("placeholder without an index" + at(open));
        Item it;
        while (i < n && f[i] >= '0' && f[i] <= '9') {
            it.index = it.index * 10 + (f[i++] - '0');
            // Checked after each digit, so a long run of digits stops the walk before the int can
            // overflow.
            if (it.index > kMaxIndex) return Fail("placeholder index too large" + at(open));
        }
        while (i < n && f[i] == ' ') ++i;
        if (i < n && f[i] == ',') {
            ++i;
            while (i < n && f[i] == ' ') ++i;
            bool left = i < n && f[i] == '-';
            if (left) ++i;
            if (i >= n || f[i] < '0' || f[i] > '9') return Fail("alignment without a number" + at(open));
            while (i < n && f[i] >= '0' && f[i] <= '9') {
                it.alignment = it.alignment * 10 + (f[i++] - '0');
                if (it.alignment > kMaxAlignment) return Fail("alignment too large" + at(open));
            }
            // The sign is applied last so that the limit in the loop tests the magnitude.
            if (left) it.alignment = -it.alignment;
            while (i < n && f[i] == ' ') ++i;
        }
        if (i < n && f[i] == ':') {
            size_t start = ++i;
            while (i < n && f[i] != '}' && f[i] != '{') ++i;
            if (i < n && f[i] == '{') return Fail("'{' inside a placeholder" + at(open));
            // The format is taken as written, blanks included, up to the first '}'. In "{0:D2}}}"
            // that brace closes the item and the other two give a literal one.
            it.itemFormat = f.substr(start, i - start);
        }
        if (i >= n || f[i] != '}') return Fail("placeholder not closed" + at(open));
        ++i;
        // The callback runs only once the whole placeholder is read, and its error gets the
        // position of the opening brace.
        FormatResult r = item(it);
        if (!r.ok) return Fail(r.error + at(open));
    }
    return Ok({});
}

// Counts the bytes that are not UTF-8 continuation bytes, so an accented letter stored in two
// bytes takes one column of the padding.
size_t CodePoints(std::string_view s) {
    size_t count = 0;
    for (unsigned char c : s) count += (c & 0xC0) != 0x80;
    return count;
}

/// Checks the item format's shape without an argument: a standard letter with digits, or a digit pattern.
FormatResult CheckItemFormat(std::string_view itemFormat) {
    if (itemFormat.empty()) return Ok({});
    if (std::isalpha(static_cast<unsigned char>(itemFormat[0]))) {
        if (std::string_view("DdXxFfNnGg").find(itemFormat[0]) == std::string_view::npos)
            return Fail(std::string("unknown number format '") + itemFormat[0] + "'");
        if (itemFormat.size() > 3 || itemFormat.substr(1).find_first_not_of("0123456789") != std::string_view::npos)
            return Fail("bad precision in format \"" + std::string(itemFormat) + "\"");
        return Ok({});
    }
    // A trial run on zero applies Pattern's own rejection rules; Walk looks only at ok and error,
    // so the text produced is ignored.
    return Pattern(FormatArg(0), itemFormat);
}

}  // namespace

FormatResult CompositeFormat::FormatOne(const FormatArg& arg, std::string_view itemFormat) {
    using K = FormatArg::Kind;
    // These kinds return before itemFormat is looked at, so "{0:D2}" with a text argument shows
    // the text and does not fail.
    switch (arg.kind()) {
        case K::None:
            return Ok({});
        case K::Text:
            return Ok(arg.text());
        case K::Bool:
            return Ok(arg.boolValue() ? "True" : "False");
        default:
            break;
    }
    if (itemFormat.empty()) return Ok(General(arg, 0));
    // isalpha is undefined for negative values, which bytes of non-ASCII text can be where char is
    // signed, hence the cast.
    if (std::isalpha(static_cast<unsigned char>(itemFormat[0]))) {
        std::string_view digits = itemFormat.substr(1);
        if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return Fail("bad precision in format \"" + std::string(itemFormat) + "\"");
        // "D" and "D0" both give 0 here; the last argument to Standard tells them apart.
        int precision = digits.empty() ? 0 : std::atoi(std::string(digits).c_str());
        if (precision > kMaxPrecision) return Fail("precision too large");
        return Standard(arg, itemFormat[0], precision, !digits.empty());
    }
    return Pattern(arg, itemFormat);
}

FormatResult CompositeFormat::Format(std::string_view format, const FormatArgs& args) {
    std::string out;
    out.reserve(format.size() + 16);
    FormatResult r = Walk(
        format, [&](std::string_view text) { out.append(text); },
        [&](const Item& it) -> FormatResult {
            // Arguments that no placeholder uses are not an error; only a missing one is.
            if (it.index >= static_cast<int>(args.size()))
                return Fail("placeholder {" + std::to_string(it.index) + "} has no argument (" +
                            std::to_string(args.size()) + " given)");
            FormatResult one = FormatOne(args[static_cast<size_t>(it.index)], it.itemFormat);
            if (!one.ok) return one;
            size_t width = static_cast<size_t>(it.alignment < 0 ? -it.alignment : it.alignment);
            size_t len = CodePoints(one.text);
            // Alignment is a minimum width: "42" in "{0,5}" gets three blanks in front, while a
            // text longer than the width is kept whole.
            std::string pad = len < width ? std::string(width - len, ' ') : std::string();
            out += it.alignment < 0 ? one.text + pad : pad + one.text;
            return Ok({});
        });
    // The output built so far is dropped, so a failed result carries only the error.
    if (!r.ok) return r;
    return Ok(std::move(out));
}

FormatResult CompositeFormat::Check(std::string_view format, int* highestIndex) {
    int highest = -1;
    FormatResult r = Walk(
        format, [](std::string_view) {},
        [&](const Item& it) -> FormatResult {
            highest = std::max(highest, it.index);
            return CheckItemFormat(it.itemFormat);
        });
    // The pointer may be null. -1 means no placeholder or a failed check, and the returned ok
    // tells which. "{0} {2}" gives 2; the unused index 1 is not reported.
    if (highestIndex) *highestIndex = r.ok ? highest : -1;
    return r;
}

}  // namespace Tessel::Localization
