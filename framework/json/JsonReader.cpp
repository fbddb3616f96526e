#include "framework/json/JsonReader.h"

#include "framework/json/JsonException.h"
#include "framework/json/Utf8.h"

namespace Tessel::Data::Json {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

JsonReader::JsonReader(std::string_view text) : text_(text) {
    // Text files saved by some editors start with a byte-order mark.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

void JsonReader::FailEnd() {
    throw JsonException("Input doesn't evaluate to proper JSON text");
}

void JsonReader::FailAt(size_t pos) const {
    // Show the offending character itself; control bytes and broken sequences as an escape.
    size_t next = pos;
    uint32_t cp = Utf8::Next(text_, next);
    std::string shown;
    if (cp >= 0x20 && cp != 0x7F && cp != Utf8::kReplacement && !(cp >= 0xD800 && cp <= 0xDFFF)) {
        shown = std::string(text_.substr(pos, next - pos));
    } else {
        static const char hex[] = "0123456789ABCDEF";
        unsigned v = cp == Utf8::kReplacement ? static_cast<unsigned char>(text_[pos]) : cp;
        shown = "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) shown.push_back(hex[(v >> shift) & 0xF]);
    }
    throw JsonException::InvalidCharacter(shown);
}

void JsonReader::SkipBlanksAndComments() {
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c == ' ' || (c >= '\t' && c <= '\r')) {
            ++pos_;
            continue;
        }
        if (c != '/') return;
        if (pos_ + 1 >= text_.size()) FailEnd();
        char d = text_[pos_ + 1];
        if (d == '/') {
            size_t eol = text_.find('\n', pos_ + 2);
            pos_ = eol == std::string_view::npos ? text_.size() : eol + 1;
        } else if (d == '*') {
            size_t close = text_.find("*/", pos_ + 2);
            if (close == std::string_view::npos) FailEnd();
            pos_ = close + 2;
        } else {
            FailAt(pos_ + 1);
        }
    }
}

std::string JsonReader::SymbolOf(JsonToken token, char punct) {
    switch (token) {
        case JsonToken::Number:
            return "Number";
        case JsonToken::String:
        case JsonToken::PropertyName:
            return "String";
        case JsonToken::Boolean:
            return punct == 't' ? "true" : "false";
        case JsonToken::Null:
            return "null";
        default:
            return std::string(1, punct);
    }
}

void JsonReader::Accept(JsonToken token, char punct) {
    const bool valuePlace = expect_ == Expect::Value || expect_ == Expect::FirstValueOrEnd;
    const char top = stack_.empty() ? 0 : stack_.back();
    bool ok = false;
    switch (token) {
        case JsonToken::ObjectStart:
        case JsonToken::ArrayStart:
            ok = valuePlace;
            break;
        case JsonToken::ObjectEnd:
            ok = expect_ == Expect::NameOrEnd || (expect_ == Expect::CommaOrEnd && top == '{');
            break;
        case JsonToken::ArrayEnd:
            ok = expect_ == Expect::FirstValueOrEnd || (expect_ == Expect::CommaOrEnd && top == '[');
            break;
        case JsonToken::String:
            if (expect_ == Expect::NameOrEnd || expect_ == Expect::Name) {
                token = JsonToken::PropertyName;
                ok = true;
            } else {
                ok = valuePlace;
            }
            break;
        default:
            ok = valuePlace;
    }
    if (!ok) throw JsonException::InvalidToken(SymbolOf(token, punct));
    token_ = token;
    switch (token) {
        case JsonToken::ObjectStart:
        case JsonToken::ArrayStart:
            if (static_cast<int>(stack_.size()) >= kMaxDepth)
                throw JsonException("Input nests deeper than " + std::to_string(kMaxDepth) + " levels");
            stack_.push_back(token == JsonToken::ObjectStart ? '{' : '[');
            expect_ = token == JsonToken::ObjectStart ? Expect::NameOrEnd : Expect::FirstValueOrEnd;
            return;
        case JsonToken::PropertyName:
            expect_ = Expect::Colon;
            return;
        case JsonToken::ObjectEnd:
        case JsonToken::ArrayEnd:
            stack_.pop_back();
            break;
        default:
            break;
    }
    expect_ = stack_.empty() ? Expect::Done : Expect::CommaOrEnd;
}

bool JsonReader::Read() {
    for (;;) {
        SkipBlanks();
        if (pos_ >= text_.size()) {
            if (expect_ == Expect::Done || (expect_ == Expect::Value && stack_.empty())) {
                token_ = JsonToken::None;
                return false;
            }
            FailEnd();
        }
        const char c = text_[pos_];
        switch (c) {
            case '{':
                Accept(JsonToken::ObjectStart, c);
                ++pos_;
                return true;
            case '[':
                Accept(JsonToken::ArrayStart, c);
                ++pos_;
                return true;
            case '}':
                Accept(JsonToken::ObjectEnd, c);
                ++pos_;
                return true;
            case ']':
                Accept(JsonToken::ArrayEnd, c);
                ++pos_;
                return true;
            case ':':
                if (expect_ != Expect::Colon) throw JsonException::InvalidToken(":");
                expect_ = Expect::Value;
                ++pos_;
                continue;
            case ',':
                if (expect_ != Expect::CommaOrEnd) throw JsonException::InvalidToken(",");
                expect_ = stack_.back() == '{' ? Expect::Name : Expect::Value;
                ++pos_;
                continue;
            case '"':
            case '\'':
                LexString(c);
                Accept(JsonToken::String, c);
                return true;
            case 't':
                LexLiteral("true");
                bool_ = true;
                Accept(JsonToken::Boolean, c);
                return true;
            case 'f':
                LexLiteral("false");
                bool_ = false;
                Accept(JsonToken::Boolean, c);
                return true;
            case 'n':
                LexLiteral("null");
                Accept(JsonToken::Null, c);
                return true;
            default:
                if (c == '-' || IsDigit(c)) {
                    LexNumber();
                    Accept(JsonToken::Number, c);
                    return true;
                }
                FailAt(pos_);
        }
    }
}

void JsonReader::LexLiteral(std::string_view word) {
    for (size_t i = 0; i < word.size(); ++i) {
        if (pos_ + i >= text_.size()) FailEnd();
        if (text_[pos_ + i] != word[i]) FailAt(pos_ + i);
    }
    pos_ += word.size();
}

void JsonReader::LexNumber() {
    const size_t start = pos_;
    auto need = [&] {
        if (pos_ >= text_.size()) FailEnd();
    };
    auto digits = [&] {
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    };
    if (text_[pos_] == '-') ++pos_;
    need();
    if (text_[pos_] == '0') {
        ++pos_;
    } else if (IsDigit(text_[pos_])) {
        digits();
    } else {
        FailAt(pos_);
    }
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        need();
        if (!IsDigit(text_[pos_])) FailAt(pos_);
        digits();
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        need();
        if (text_[pos_] == '+' || text_[pos_] == '-') ++pos_;
        need();
        if (!IsDigit(text_[pos_])) FailAt(pos_);
        digits();
    }
    number_ = text_.substr(start, pos_ - start);
}

void JsonReader::LexString(char quote) {
    string_.clear();
    ++pos_;
    for (;;) {
        if (pos_ >= text_.size()) FailEnd();
        char c = text_[pos_];
        if (c == quote) {
            ++pos_;
            return;
        }
        if (c != '\\') {
            size_t run = pos_;
            bool ascii = true;
            while (run < text_.size() && text_[run] != quote && text_[run] != '\\') {
                ascii = ascii && static_cast<unsigned char>(text_[run]) < 0x80;
                ++run;
            }
            // Broken UTF-8 reads as U+FFFD, as it would once the text is decoded, so names stay stable.
            if (ascii)
                string_.append(text_.substr(pos_, run - pos_));
            else
                string_ += Utf8::Sanitize(text_.substr(pos_, run - pos_));
            pos_ = run;
            continue;
        }
        ++pos_;
        if (pos_ >= text_.size()) FailEnd();
        char e = text_[pos_++];
        switch (e) {
            case '"':
                string_.push_back('"');
                break;
            case '\'':
                string_.push_back('\'');
                break;
            case '\\':
                string_.push_back('\\');
                break;
            case '/':
                string_.push_back('/');
                break;
            case 'b':
                string_.push_back('\b');
                break;
            case 'f':
                string_.push_back('\f');
                break;
            case 'n':
                string_.push_back('\n');
                break;
            case 'r':
                string_.push_back('\r');
                break;
            case 't':
                string_.push_back('\t');
                break;
            case 'u': {
                auto unit = [&]() -> uint32_t {
                    uint32_t v = 0;
                    for (int i = 0; i < 4; ++i) {
                        if (pos_ >= text_.size()) FailEnd();
                        int h = HexValue(text_[pos_]);
                        if (h < 0) FailAt(pos_);
                        v = (v << 4) | static_cast<uint32_t>(h);
                        ++pos_;
                    }
                    return v;
                };
                uint32_t u = unit();
                // A high surrogate followed by an escaped low one is one character.
                if (u >= 0xD800 && u <= 0xDBFF && pos_ + 1 < text_.size() && text_[pos_] == '\\' &&
                    text_[pos_ + 1] == 'u') {
                    size_t save = pos_;
                    pos_ += 2;
                    uint32_t low = unit();
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                    } else {
                        pos_ = save;
                    }
                }
                Utf8::Append(string_, u);
                break;
            }
            default:
                FailAt(pos_ - 1);
        }
    }
}

}  // namespace Tessel::Data::Json
