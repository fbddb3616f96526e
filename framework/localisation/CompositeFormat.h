#pragma once
// Composite formatting in the style the string tables are written in: "{0}" is the first argument, "{1}"
// the second; "{0,5}" right-aligns in 5 characters and "{0,-5}" left-aligns; "{0:D2}" applies a number
// format; "{{" and "}}" are literal braces.
//
// Number formats: D (whole numbers, zero-padded to the precision), X/x (hex), F (fixed, 2 decimals by
// default), N (fixed with thousands separators), G (shortest text, the default), and digit patterns made
// of 0 # . , ("00", "0.0", "#,##0"). Texts and flags ignore the format part. Numbers use the en-US form.
//
// A malformed text (an unmatched brace, an index without an argument, an unknown format) is not an
// exception: the result says what is wrong and the caller decides what to show.

#include <string>
#include <string_view>

#include "framework/localisation/FormatArg.h"

namespace Tessel::Localization {

struct FormatResult {
    bool ok = false;
    std::string text;   // the formatted text when ok
    std::string error;  // what is wrong when not
};

class CompositeFormat {
public:
    static FormatResult Format(std::string_view format, const FormatArgs& args);
    /// Placeholders of `format` without formatting anything: the highest index used (-1 for none), or
    /// not ok when the text is malformed. The string-table checks use it.
    static FormatResult Check(std::string_view format, int* highestIndex);
    /// One argument as "{0}" or "{0:<format>}" shows it; not ok for a format that does not fit the argument.
    static FormatResult FormatOne(const FormatArg& arg, std::string_view itemFormat);
};

}  // namespace Tessel::Localization
