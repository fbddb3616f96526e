#pragma once
// The JSON token reader: a pull reader over one text that checks the grammar as it goes. It accepts
// comments (// to the end of the line, /* ... */) and single-quoted strings, and reads one root value;
// only blanks and comments may follow it.
//
// Errors are JsonException: "Invalid character '<c>' in input string" for a character that cannot start or
// continue a token, "Invalid token '<symbol>' in input string" for a token out of place, and "Input
// doesn't evaluate to proper JSON text" for a text that ends inside a value.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::Data::Json {

enum class JsonToken {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Number,
    String,
    Boolean,
    Null
};

class JsonReader {
public:
    /// Deeper nesting than this fails, so that hostile text cannot exhaust the stack of whoever walks
    /// the tree afterwards.
    static constexpr int kMaxDepth = 1000;

    /// `text` must outlive the reader.
    explicit JsonReader(std::string_view text);

    /// Reads the next token; false at the end of the text (after the root value, or for a text with no
    /// token at all).
    bool Read();
    JsonToken Token() const { return token_; }
    /// Unescaped text of a String or PropertyName token (UTF-8; a lone surrogate escape is kept as its
    /// three-byte form so that it writes back unchanged).
    const std::string& StringValue() const { return string_; }
    /// Moves the text of a String token out (StringValue is empty afterwards).
    std::string TakeString() { return std::move(string_); }
    /// The text of a Number token, as it stands in the input.
    std::string_view NumberText() const { return number_; }
    bool BoolValue() const { return bool_; }
    /// Open objects and arrays.
    int Depth() const { return static_cast<int>(stack_.size()); }

private:
    enum class Expect : uint8_t { Value, FirstValueOrEnd, NameOrEnd, Name, Colon, CommaOrEnd, Done };

    /// Most tokens follow one another directly: only a blank or a slash needs the full skip.
    void SkipBlanks() {
        if (pos_ < text_.size() && text_[pos_] > ' ' && text_[pos_] != '/') return;
        SkipBlanksAndComments();
    }
    void SkipBlanksAndComments();
    [[noreturn]] void FailAt(size_t pos) const;
    [[noreturn]] static void FailEnd();
    void LexString(char quote);
    void LexNumber();
    void LexLiteral(std::string_view word);
    void Accept(JsonToken token, char punct);
    static std::string SymbolOf(JsonToken token, char punct);

    std::string_view text_;
    size_t pos_ = 0;
    Expect expect_ = Expect::Value;
    std::vector<char> stack_;  // '{' or '['
    JsonToken token_ = JsonToken::None;
    std::string string_;
    std::string_view number_;
    bool bool_ = false;
};

}  // namespace Tessel::Data::Json
