/*
 * Encodes, decodes and repairs UTF-8: Append leaves the encoding to the engine's helper, Next
 * decodes one code point and moves the position, and Sanitize loops over Next to rebuild a text.
 * Next moves forward by at least one byte even on bad input, which is what ends that loop.
 */
#include "framework/json/Utf8.h"

#include "engine/core/Utf8.h"

namespace Tessel::Data::Json {

void Utf8::Append(std::string& out, uint32_t cp) {
    engine::utf8::Append(out, static_cast<char32_t>(cp));
}

namespace {
bool IsCont(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

// The caller must keep pos below the size of s, since the first byte is read unchecked.
uint32_t Utf8::Next(std::string_view s, size_t& pos) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(pos);
    size_t left = s.size() - pos;
    if (c < 0x80) {
        ++pos;
        return c;
    }
    // Lead bytes 0xC0 and 0xC1 could only encode ASCII in two bytes, so the range starts at 0xC2.
    if (c >= 0xC2 && c < 0xE0 && left >= 2 && IsCont(b(pos + 1))) {
        uint32_t cp = ((c & 0x1Fu) << 6) | (b(pos + 1) & 0x3Fu);
        pos += 2;
        return cp;
    }
    if (c >= 0xE0 && c < 0xF0 && left >= 3 && IsCont(b(pos + 1)) && IsCont(b(pos + 2))) {
        uint32_t cp = ((c & 0x0Fu) << 12) | ((b(pos + 1) & 0x3Fu) << 6) | (b(pos + 2) & 0x3Fu);
        // Refuses overlong forms: E0 80 80 would decode to 0.
        if (cp >= 0x800) {
            pos += 3;
            return cp;
        }
    }
    if (c >= 0xF0 && c < 0xF5 && left >= 4 && IsCont(b(pos + 1)) && IsCont(b(pos + 2)) &&
        IsCont(b(pos + 3))) {
        uint32_t cp = ((c & 0x07u) << 18) | ((b(pos + 1) & 0x3Fu) << 12) | ((b(pos + 2) & 0x3Fu) << 6) |
                      (b(pos + 3) & 0x3Fu);
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            pos += 4;
            return cp;
        }
    }
    ++pos;
    return kReplacement;
}

std::string Utf8::Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = pos;
        uint32_t cp = Next(text, pos);
        bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        // Next returns kReplacement both for a bad byte and for a real U+FFFD, so the source bytes
        // tell them apart. A surrogate form becomes one replacement, while the cut sequence E2 82
        // becomes two, one per skipped byte.
        bool genuine = cp != kReplacement || text.substr(start, pos - start) == "\xEF\xBF\xBD";
        if (surrogate || !genuine)
            Append(out, kReplacement);
        else
            out.append(text.substr(start, pos - start));
    }
    return out;
}

}  // namespace Tessel::Data::Json
