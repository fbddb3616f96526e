#pragma once
// What screens call to show localised text: LocalizedUtil::t("Gold_Not_Enough"),
// LocalizedUtil::t("GetCoin", {10}); and the line-break helpers of the string tables, where "$$$" stands
// for a line break.

#include <string>
#include <string_view>

#include "framework/localisation/FormatArg.h"

namespace Tessel::Localization {

class LocalizedUtil {
public:
    static constexpr const char* NEWLINE_PLACEHOLDER = "$$$";
    /// One character from U+4E00 to U+9FA5 (ContainChinese matches it on decoded UTF-8).
    static constexpr const char* RegexChineseStr = "[\u4e00-\u9fa5]";

    /// The text of `str` (LocalizedDict::Localized without arguments).
    static std::string t(std::string_view str);
    static std::string T(std::string_view str) { return t(str); }
    static std::string ToLocalized(std::string_view str) { return t(str); }
    /// The text of `str` formatted with `p` ("{0}" is p[0]); an empty `p` leaves the text unformatted.
    static std::string t(std::string_view str, const FormatArgs& p);
    static std::string ToLocalized(std::string_view str, const FormatArgs& p) { return t(str, p); }

    /// Every "$$$" replaced by CR LF.
    static std::string RecoverNewLine(std::string_view str);
    /// CR LF, then a lone CR, then a lone LF, each replaced by "$$$".
    static std::string ReplaceNewLine(std::string_view str);
    /// True when `str` holds a character from U+4E00 to U+9FA5.
    static bool ContainChinese(std::string_view str);
};

}  // namespace Tessel::Localization
