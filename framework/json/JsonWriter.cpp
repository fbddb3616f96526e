#include "framework/json/JsonWriter.h"

#include <array>
#include <cmath>

#include "framework/json/JsonException.h"
#include "framework/json/NumberText.h"
#include "framework/json/Utf8.h"

namespace Tessel::Data::Json {

namespace {
const char kHex[] = "0123456789ABCDEF";

void AppendUnit(std::string& out, uint32_t unit) {
    out += "\\u";
    out.push_back(kHex[(unit >> 12) & 0xF]);
    out.push_back(kHex[(unit >> 8) & 0xF]);
    out.push_back(kHex[(unit >> 4) & 0xF]);
    out.push_back(kHex[unit & 0xF]);
}

// A floating value keeps a point or an exponent so that it reads back as floating.
template <class T>
void AppendFloating(std::string& out, T value) {
    const size_t start = out.size();
    NumberText::AppendTo(out, value);
    if (out.find_first_of(".E", start) == std::string::npos) out += ".0";
}

template <class T>
std::string FloatingText(T value) {
    std::string text;
    AppendFloating(text, value);
    return text;
}

// The bytes that a string writes as they stand: printable ASCII but the quote and the backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 32; c <= 126; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();
bool IsPlain(char c) {
    return kPlain[static_cast<unsigned char>(c)];
}
}  // namespace

void JsonWriter::AppendString(std::string& out, std::string_view s) {
    out.push_back('"');
    size_t i = 0;
    while (i < s.size()) {
        if (IsPlain(s[i])) {
            size_t run = i + 1;
            while (run < s.size() && IsPlain(s[run])) ++run;
            out.append(s.data() + i, run - i);
            i = run;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            default:
                break;
        }
        uint32_t cp = Utf8::Next(s, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnit(out, 0xD800 + (cp >> 10));
            AppendUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
    }
    out.push_back('"');
}

std::string JsonWriter::FormatNumber(float value) {
    return FloatingText(value);
}
std::string JsonWriter::FormatNumber(double value) {
    return FloatingText(value);
}

void JsonWriter::AppendNumber(std::string& out, int32_t value) {
    NumberText::AppendTo(out, value);
}
void JsonWriter::AppendNumber(std::string& out, int64_t value) {
    NumberText::AppendTo(out, value);
}
// Not-a-number and infinities have no JSON text; null keeps the output readable.
void JsonWriter::AppendNumber(std::string& out, float value) {
    if (std::isfinite(value))
        AppendFloating(out, value);
    else
        out += "null";
}
void JsonWriter::AppendNumber(std::string& out, double value) {
    if (std::isfinite(value))
        AppendFloating(out, value);
    else
        out += "null";
}

void JsonWriter::NewLine(size_t depth) {
    if (!prettyPrint_ || out_.empty()) return;
    out_.push_back('\n');
    out_.append(depth, '\t');
}

// A scalar: only as an array element or a member value.
void JsonWriter::BeforeValue() {
    if (ended_) throw JsonException("A complete JSON symbol has already been written");
    if (stack_.empty() || (stack_.back().inObject && !stack_.back().expectingValue))
        throw JsonException("Can't add a value here");
    Level& top = stack_.back();
    if (top.inObject) {
        top.expectingValue = false;
        return;
    }
    if (top.count++ > 0) out_.push_back(',');
    NewLine(stack_.size());
}

// An object or array start: also allowed as the root.
void JsonWriter::BeforeStart() {
    if (ended_) throw JsonException("A complete JSON symbol has already been written");
    if (stack_.empty()) return;
    if (stack_.back().inObject && !stack_.back().expectingValue) throw JsonException("Expected a property");
    BeforeValue();
}

void JsonWriter::WriteObjectStart() {
    BeforeStart();
    out_.push_back('{');
    stack_.push_back({true, false, 0});
}

void JsonWriter::WriteArrayStart() {
    BeforeStart();
    out_.push_back('[');
    stack_.push_back({false, false, 0});
}

void JsonWriter::Close(bool object) {
    if (object) {
        if (stack_.empty() || !stack_.back().inObject || stack_.back().expectingValue)
            throw JsonException("Can't close an object here");
    } else if (stack_.empty() || stack_.back().inObject) {
        throw JsonException("Can't close an array here");
    }
    stack_.pop_back();
    NewLine(stack_.size());
    out_.push_back(object ? '}' : ']');
    if (stack_.empty()) ended_ = true;
}

void JsonWriter::WriteObjectEnd() {
    Close(true);
}
void JsonWriter::WriteArrayEnd() {
    Close(false);
}

void JsonWriter::WritePropertyName(std::string_view name) {
    if (stack_.empty() || !stack_.back().inObject || stack_.back().expectingValue)
        throw JsonException("Can't add a property here");
    Level& top = stack_.back();
    if (top.count++ > 0) out_.push_back(',');
    NewLine(stack_.size());
    AppendString(out_, name);
    out_ += prettyPrint_ ? ": " : ":";
    top.expectingValue = true;
}

void JsonWriter::Write(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Write(int32_t value) {
    BeforeValue();
    AppendNumber(out_, value);
}

void JsonWriter::Write(int64_t value) {
    BeforeValue();
    AppendNumber(out_, value);
}

void JsonWriter::Write(float value) {
    BeforeValue();
    AppendNumber(out_, value);
}

void JsonWriter::Write(double value) {
    BeforeValue();
    AppendNumber(out_, value);
}

void JsonWriter::Write(std::string_view text) {
    BeforeValue();
    AppendString(out_, text);
}

void JsonWriter::WriteNull() {
    BeforeValue();
    out_ += "null";
}

}  // namespace Tessel::Data::Json
