/*
 * Builds the messages of the JSON exceptions from the offending character, symbol, token or index.
 * Each text is put together in the constructor or factory, so the exception keeps no handle to the
 * node it describes.
 */
#include "framework/json/JsonException.h"

#include "framework/json/JToken.h"

namespace Tessel::Data::Json {

JsonException::JsonException() : std::runtime_error("") {}
JsonException::JsonException(const std::string& message) : std::runtime_error(message) {}
// Only this constructor sets inner_; after the others inner() is a null exception_ptr.
JsonException::JsonException(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), inner_(std::move(inner)) {}

JsonException JsonException::InvalidCharacter(std::string_view c, std::exception_ptr inner) {
    return JsonException("Invalid character '" + std::string(c) + "' in input string", std::move(inner));
}

JsonException JsonException::InvalidToken(std::string_view symbol, std::exception_ptr inner) {
    return JsonException("Invalid token '" + std::string(symbol) + "' in input string", std::move(inner));
}

JInvalidTypeException::JInvalidTypeException(const std::string& message) : JsonException(message) {}

// The token must refer to a node, since Type() and Name() are called on it. Reading a member on a
// number stored as "level" gives: Try to do Get[string]() on Number token! (name="level"). A node
// without a name shows "".
JInvalidTypeException::JInvalidTypeException(const JToken& token, std::string_view operation)
    : JsonException("Try to do " + std::string(operation) + "() on " + JTypeName(token.Type()) +
                    " token! (name=\"" + token.Name().value_or("") + "\")") {}

JInvalidTypeException JInvalidTypeException::CannotCast(std::string_view valueType,
                                                        std::string_view targetType) {
    return JInvalidTypeException("Can not cast from " + std::string(valueType) + " to " +
                                 std::string(targetType) + "!");
}

JIndexOutOfRangeException::JIndexOutOfRangeException(const std::string& message) : JsonException(message) {}

// Index 5 on a three-element array named "stars" gives: Index 5 out of array range!
// (count=3,name="stars").
JIndexOutOfRangeException::JIndexOutOfRangeException(const JArray& array, int index)
    : JsonException("Index " + std::to_string(index) + " out of array range! (count=" +
                    std::to_string(array.Count()) + ",name=\"" + array.Name().value_or("") + "\")") {}

}  // namespace Tessel::Data::Json
