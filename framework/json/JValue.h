// The scalar nodes: JBool, JInt, JLong, JFloat, JDouble (all of kind Number but distinct classes) and
// JString.

// JToken.h includes this file at its end; the guard (not #pragma once) lets any of the model's headers
// be included first.
#include "framework/json/JToken.h"

#ifndef TESSEL_FRAMEWORK_JSON_JVALUE_H
#define TESSEL_FRAMEWORK_JSON_JVALUE_H

#include <optional>
#include <string>

namespace Tessel::Data::Json {

class JValue : public JToken {
public:
    /// An absent reference.
    JValue() = default;
    JValue(std::nullptr_t) {}
    /// The scalar conversions of JValue always make the scalar node: a null text gives a JString
    /// without text.
    JValue(const char* text);  // NOLINT
    JValue(std::string text);  // NOLINT
    JValue(bool value);        // NOLINT
    JValue(int32_t value);     // NOLINT
    JValue(int64_t value);     // NOLINT
    JValue(long long value);   // NOLINT
    JValue(float value);       // NOLINT
    JValue(double value);      // NOLINT
    template <class T>
    JValue(T*) = delete;
    JValue(detail::JNodePtr node, detail::Adopt) : JToken(std::move(node), detail::Adopt{}) {}
    static bool Accepts(const detail::JNode& n);

    /// The stored scalar (monostate for a string without text).
    JScalar Value() const;
};

class JBool : public JValue {
public:
    JBool(bool value = false);  // NOLINT
    JBool(std::nullptr_t) {}
    JBool(detail::JNodePtr node, detail::Adopt) : JValue(std::move(node), detail::Adopt{}) {}
    static bool Accepts(const detail::JNode& n);
    bool Value() const;
};

class JInt : public JValue {
public:
    JInt(int32_t value = 0);  // NOLINT
    JInt(std::nullptr_t) {}
    JInt(detail::JNodePtr node, detail::Adopt) : JValue(std::move(node), detail::Adopt{}) {}
    static bool Accepts(const detail::JNode& n);
    int32_t Value() const;
};

class JLong : public JValue {
public:
    JLong(int64_t value = 0);  // NOLINT
    JLong(std::nullptr_t) {}
    JLong(detail::JNodePtr node, detail::Adopt) : JValue(std::move(node), detail::Adopt{}) {}
    static bool Accepts(const detail::JNode& n);
    int64_t Value() const;
};

class JFloat : public JValue {
public:
    JFloat(float value = 0);  // NOLINT
    JFloat(std::nullptr_t) {}
    JFloat(detail::JNodePtr node, detail::Adopt) : JValue(std::move(node), detail::Adopt{}) {}
    static bool Accepts(const detail::JNode& n);
    float Value() const;
};

class JDouble : public JValue {
public:
    JDouble(double value = 0);  // NOLINT
    JDouble(std::nullptr_t) {}
    JDouble(detail::JNodePtr node, detail::Adopt) : JValue(std::move(node), detail::Adopt{}) {}
    static bool Accepts(const detail::JNode& n);
    double Value() const;
};

class JString : public JValue {
public:
    /// A string node; an empty optional makes a string without text.
    JString(std::optional<std::string> value = std::string());  // NOLINT
    JString(const char* value);                                 // NOLINT: null gives no text
    JString(std::nullptr_t) {}
    JString(detail::JNodePtr node, detail::Adopt) : JValue(std::move(node), detail::Adopt{}) {}
    static bool Accepts(const detail::JNode& n);
    const std::optional<std::string>& Value() const;
};

}  // namespace Tessel::Data::Json

#endif  // TESSEL_FRAMEWORK_JSON_JVALUE_H
