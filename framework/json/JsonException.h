#pragma once
// The document model's errors. Everything the model, the text reader and the text writer raise is a
// JsonException; JInvalidTypeException and JIndexOutOfRangeException narrow it down.

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tessel::Data::Json {

class JToken;
class JArray;

class JsonException : public std::runtime_error {
public:
    JsonException();
    explicit JsonException(const std::string& message);
    /// `inner` is the error that caused this one (kept for callers that want to look deeper).
    JsonException(const std::string& message, std::exception_ptr inner);

    /// "Invalid character '<c>' in input string"; `c` is one character of the input, as UTF-8.
    static JsonException InvalidCharacter(std::string_view c, std::exception_ptr inner = nullptr);
    /// "Invalid token '<symbol>' in input string"; `symbol` is a grammar symbol of the reader.
    static JsonException InvalidToken(std::string_view symbol, std::exception_ptr inner = nullptr);

    std::exception_ptr inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

class JInvalidTypeException : public JsonException {
public:
    explicit JInvalidTypeException(const std::string& message);
    /// "Try to do <operation>() on <kind> token! (name="<name>")".
    JInvalidTypeException(const JToken& token, std::string_view operation);
    /// "Can not cast from <valueType> to <targetType>!"; pass "null" for an absent value.
    static JInvalidTypeException CannotCast(std::string_view valueType, std::string_view targetType);
};

class JIndexOutOfRangeException : public JsonException {
public:
    explicit JIndexOutOfRangeException(const std::string& message);
    /// "Index <index> out of array range! (count=<Count>,name="<Name>")".
    JIndexOutOfRangeException(const JArray& array, int index);
};

}  // namespace Tessel::Data::Json
