/*
 * Forwards text lookups to the single LocalizedDict and converts line breaks to and from their
 * table form. LocalizedDict::Localized in turn calls RecoverNewLine, so the two classes depend on
 * each other.
 */
#include "framework/localisation/LocalizedUtil.h"

#include "framework/localisation/LocalizedDict.h"

namespace Tessel::Localization {

namespace {

// from must not be empty: find would then match at i forever and the loop would never end. Matches
// do not overlap and inserted text is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (true) {
        size_t hit = text.find(from, i);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(i, hit - i));
        out.append(to);
        i = hit + from.size();
    }
    out.append(text.substr(i));
    return out;
}

}  // namespace

std::string LocalizedUtil::t(std::string_view str) {
    return LocalizedDict::Ins().Localized(str);
}

std::string LocalizedUtil::t(std::string_view str, const FormatArgs& p) {
    return LocalizedDict::Ins().Localized(str, p);
}

std::string LocalizedUtil::RecoverNewLine(std::string_view str) {
    return ReplaceAll(str, NEWLINE_PLACEHOLDER, "\r\n");
}

std::string LocalizedUtil::ReplaceNewLine(std::string_view str) {
    // CR LF goes first; otherwise its two characters would be replaced one by one and a single
    // break would become "$$$$$$".
    std::string s = ReplaceAll(str, "\r\n", NEWLINE_PLACEHOLDER);
    s = ReplaceAll(s, "\r", NEWLINE_PLACEHOLDER);
    return ReplaceAll(s, "\n", NEWLINE_PLACEHOLDER);
}

bool LocalizedUtil::ContainChinese(std::string_view str) {
    // Every character of the range is three bytes in UTF-8: E4 B8 80 (U+4E00) to E9 BE A5 (U+9FA5).
    for (size_t i = 0; i + 2 < str.size(); ++i) {
        auto b0 = static_cast<unsigned char>(str[i]);
        if ((b0 & 0xF0) != 0xE0) continue;
        auto b1 = static_cast<unsigned char>(str[i + 1]), b2 = static_cast<unsigned char>(str[i + 2]);
        if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) continue;
        // E4 B8 80 gives 0x4000 + 0xE00 + 0 = 0x4E00, the first character of the range.
        unsigned cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
        if (cp >= 0x4E00 && cp <= 0x9FA5) return true;
        // Together with the loop's own ++i this steps over the whole three-byte character.
        i += 2;
    }
    return false;
}

}  // namespace Tessel::Localization
