/*
 * Turns the text of a scene script into a list of SceneLine records, without running any of them.
 * Parse reads the stream line by line, drops blanks and comments and hands the rest to ParseLine,
 * which chooses the kind by the first word and fills the fields that kind needs. Number, KeyCode
 * and StringLiteral check the single words for it. Errors travel upwards as plain strings, where
 * an empty string means success, and the first one ends the parse.
 */
#include "app/SceneScript.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"

namespace tessel {

namespace {

// Bounds both `wait` and `hold`. The error texts in ParseLine spell the number out, so a new limit
// has to be changed there too; the same goes for kLongestDrag.
constexpr double kLongestWait = 600;
// The product is 3,162,240,000, more than a 32-bit int holds; the leading 100.0 makes the whole
// multiplication run in double.
constexpr double kLongestJump = 100.0 * 366 * 86400;  // a hundred years of clock either way
constexpr double kLongestDrag = 2000;                 // screen pixels, about one screen either way

// "\r" counts as a blank because std::getline leaves it at the end of each line of a CRLF file.
// Text of nothing but blanks gives an empty string.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// A number that is the whole word (no trailing text, no "nan" or "inf").
std::optional<double> Number(const std::string& word) {
    // The empty word has to be refused here: strtod would stop at its start, which is also its
    // end, and the check below would let it pass as 0. A bare `wait` would then mean `wait 0`.
    if (word.empty() || word.size() > 24) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    // A number followed by anything else, such as "5 6", stops strtod early and is refused;
    // "1e999" overflows to infinity and fails the isfinite test.
    if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> SceneScript::KeyCode(const std::string& name) {
    // The focus keys as the remote control and the keyboard give them.
    static const std::pair<const char*, int> keys[] = {{"up", 273},   {"down", 274}, {"right", 275},
                                                       {"left", 276}, {"ok", 13},    {"back", 27},
                                                       {"menu", 319}, {"home", 278}};
    for (const auto& [key, code] : keys)
        if (name == key) return code;
    return std::nullopt;
}

// ParseLine does not consult this list, so a new command has to be added in both places.
bool SceneScript::IsCommand(const std::string& command) {
    for (const char* known :
         {"click", "wait", "clock", "pause", "key", "shot", "gui", "hold", "drag", "type", "open"})
        if (command == known) return true;
    return false;
}

// One pass over the bytes, with `i` on the next unread one. On failure `out` may hold the part
// decoded so far, so it counts only when the returned string is empty.
std::string SceneScript::StringLiteral(const std::string& literal, std::string& out) {
    out.clear();
    if (literal.empty() || literal[0] != '"') return "the text does not start with a quote";
    // Reads four hex digits from `at` without moving `i`; none when the literal ends too soon or a
    // character is no hex digit.
    auto hex4 = [&](size_t at) -> std::optional<char32_t> {
        if (at + 4 > literal.size()) return std::nullopt;
        char32_t v = 0;
        for (size_t k = at; k < at + 4; ++k) {
            const char c = literal[k];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) return std::nullopt;
            v = v * 16 + static_cast<char32_t>(d);
        }
        return v;
    };
    size_t i = 1;
    for (;;) {
        if (i >= literal.size()) return "the text's closing quote is missing";
        // Unsigned, because where char is signed the bytes of a multi-byte UTF-8 character are
        // negative and would be taken for control characters below.
        const unsigned char c = static_cast<unsigned char>(literal[i]);
        if (c == '"') break;
        if (c < 0x20) return "a control character in the text (write it as an escape)";
        if (c != '\\') {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (i + 1 >= literal.size()) return "the text's closing quote is missing";
        const char e = literal[i + 1];
        static const std::pair<char, char> simple[] = {{'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'b', '\b'},
                                                       {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'}};
        bool done = false;
        for (const auto& [name, value] : simple)
            if (e == name) {
                out += value;
                done = true;
            }
        if (done) {
            i += 2;
            continue;
        }
        if (e != 'u') return std::string("a bad escape in the text: \\") + e;
        std::optional<char32_t> unit = hex4(i + 2);
        if (!unit) return "a bad escape in the text: \\u needs four hex digits";
        // Past the backslash, the "u" and four digits, so `i` now stands where the second half of
        // a surrogate pair must begin.
        i += 6;
        char32_t code = *unit;
        // A valid pair is consumed whole further down, so a low surrogate met here has no high one
        // before it.
        if (code >= 0xDC00 && code <= 0xDFFF) return "a bad escape in the text: a lone low surrogate";
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::optional<char32_t> low =
                i + 1 < literal.size() && literal[i] == '\\' && literal[i + 1] == 'u' ? hex4(i + 2)
                                                                                      : std::nullopt;
            if (!low || *low < 0xDC00 || *low > 0xDFFF)
                return "a bad escape in the text: a high surrogate without its low one";
            code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
            i += 6;
        }
        engine::utf8::Append(out, code);
    }
    // The loop breaks with `i` on the closing quote, which must be the last byte; even a trailing
    // blank is refused.
    if (i + 1 != literal.size()) return "text after the closing quote";
    // Typed text is characters: a broken byte sequence is refused rather than typed as U+FFFD.
    if (engine::utf8::Encode(engine::utf8::Decode(out)) != out) return "the text is not UTF-8";
    return {};
}

std::string SceneScript::ParseLine(const std::string& text, SceneLine& line) {
    // The text must come trimmed: a leading blank would put the gap at 0 and leave an empty
    // command.
    const size_t gap = text.find_first_of(" \t");
    const std::string command = text.substr(0, gap);
    const std::string rest = gap == std::string::npos ? std::string() : Trim(text.substr(gap));
    line.text = text;
    line.argument = rest;
    if (command == "click" || command == "shot" || command == "gui") {
        line.kind = command == "click"  ? SceneLine::Kind::Click
                    : command == "shot" ? SceneLine::Kind::Shot
                                        : SceneLine::Kind::Gui;
        if (rest.empty())
            return "expected " + std::string(command == "click"  ? "a path"
                                             : command == "shot" ? "a file"
                                                                 : "a button's text");
    } else if (command == "wait") {
        line.kind = SceneLine::Kind::Wait;
        auto s = Number(rest);
        if (!s || *s < 0 || *s > kLongestWait) return "expected game seconds from 0 to 600";
        line.seconds = *s;
    } else if (command == "clock" || command == "pause") {
        line.kind = command == "clock" ? SceneLine::Kind::Clock : SceneLine::Kind::Pause;
        auto s = Number(rest);
        // Only `clock` may go backwards. The floor test asks for a whole value, not a whole
        // spelling: "1e3" passes as 1000, "1.5" does not.
        const double lowest = line.kind == SceneLine::Kind::Clock ? -kLongestJump : 0;
        if (!s || *s != std::floor(*s) || *s < lowest || *s > kLongestJump)
            return line.kind == SceneLine::Kind::Clock ? "expected whole seconds"
                                                       : "expected whole seconds from 0";
        line.seconds = *s;
    } else if (command == "drag") {
        line.kind = SceneLine::Kind::Drag;
        const size_t split = rest.find_first_of(" \t");
        auto d = Number(rest.substr(0, split));
        // `drag 40 Root/List` gives 40 pixels and the path "Root/List". Without a second word the
        // path stays empty and the line is refused.
        line.argument = split == std::string::npos ? std::string() : Trim(rest.substr(split));
        if (!d || *d < -kLongestDrag || *d > kLongestDrag || line.argument.empty())
            return "expected screen pixels from -2000 to 2000, then a path";
        line.pixels = *d;
    } else if (command == "type") {
        line.kind = SceneLine::Kind::Type;
        // The path is what stands before the first quote; the literal runs from there to the line's end.
        const size_t quote = rest.find('"');
        line.argument = quote == std::string::npos ? rest : Trim(rest.substr(0, quote));
        // The order matters: a missing or leading quote is ruled out before rest[quote - 1] is
        // read. The blank before the quote is required, so `type Root/Name"x"` is refused.
        if (quote == std::string::npos || quote == 0 || line.argument.empty() ||
            (rest[quote - 1] != ' ' && rest[quote - 1] != '\t'))
            return "expected a path, then the text as a JSON string literal";
        if (std::string why = StringLiteral(rest.substr(quote), line.typed); !why.empty()) return why;
    } else if (command == "open") {
        line.kind = SceneLine::Kind::Open;
        const size_t split = rest.find_first_of(" \t");
        line.entry = rest.substr(0, split);
        line.argument = split == std::string::npos ? std::string() : Trim(rest.substr(split));
        if (line.entry == "qr") {
            if (line.argument.empty()) return "expected qr, then the text to show";
        } else if (line.entry != "login" && line.entry != "usercentre" && line.entry != "housead") {
            return "expected login, usercentre, housead or qr TEXT";
        } else if (!line.argument.empty()) {
            return "expected nothing after " + line.entry;
        }
    } else if (command == "key") {
        line.kind = SceneLine::Kind::Key;
        // The whole rest must be the name, so `key up 2` fails.
        auto code = KeyCode(rest);
        if (!code) return "expected up, down, left, right, ok, back, menu or home";
        line.keyCode = *code;
    } else if (command == "hold") {
        line.kind = SceneLine::Kind::Hold;
        const size_t space = rest.find_first_of(" \t");
        auto code = KeyCode(rest.substr(0, space));
        // substr throws when given npos as its start, so a `hold` without a time is caught first
        // and reported as a bad line.
        auto s = space == std::string::npos ? std::nullopt : Number(Trim(rest.substr(space)));
        if (!code || !s || *s < 0 || *s > kLongestWait)
            return "expected a focus key (up, down, left, right, ok, back, menu or home) and game seconds "
                   "from 0 to 600";
        line.keyCode = *code;
        line.seconds = *s;
    } else {
        return "unknown command";
    }
    return {};
}

std::optional<std::string> SceneScript::ReadFile(const std::string& path) {
    std::string why;
    std::optional<std::string> text = engine::Files::ReadInputFile(path, &why);
    if (!text) std::fprintf(stderr, "%s: cannot be read: %s\n", path.c_str(), why.c_str());
    return text;
}

SceneScript SceneScript::Parse(std::istream& in) {
    SceneScript script;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string text = Trim(raw);
        // Tested after trimming, so an indented "#" also starts a comment; a "#" later in the line
        // belongs to the argument.
        if (text.empty() || text[0] == '#') continue;
        // A fresh record each time, since ParseLine sets only some fields and would leave the
        // others from the line before.
        SceneLine line;
        line.number = number;
        if (std::string why = ParseLine(text, line); !why.empty()) {
            script.errorLine = number;
            script.error = "line " + std::to_string(number) + ": " + why + ": " + text;
            // The result holds either all the lines or none plus an error, so a script with a bad
            // line cannot be run halfway.
            script.lines.clear();
            return script;
        }
        script.lines.push_back(std::move(line));
    }
    return script;
}

}  // namespace tessel
