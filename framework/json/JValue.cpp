/*
 * Builds the scalar handles and reads their stored values back. Construction goes through the
 * JToken constructors, except for text that may be absent, where a string node is made here and
 * adopted. The Accepts functions compare the node's class tag, which is what Is and TryCast rely
 * on to tell the number classes apart.
 */
#include "framework/json/JValue.h"

#include "framework/json/JNode.h"

namespace Tessel::Data::Json {

using detail::As;
using detail::JClass;

// Skips JToken's own text constructor, which turns a null pointer into JNull; Accepts below
// refuses that class, so a JValue must hold a string node even when it has no text.
JValue::JValue(const char* text)
    : JToken(std::make_shared<detail::JStringNode>(text ? std::optional<std::string>(text) : std::nullopt),
             detail::Adopt{}) {}
JValue::JValue(std::string text) : JToken(std::move(text)) {}
JValue::JValue(bool value) : JToken(value) {}
JValue::JValue(int32_t value) : JToken(value) {}
JValue::JValue(int64_t value) : JToken(value) {}
JValue::JValue(long long value) : JToken(value) {}
JValue::JValue(float value) : JToken(value) {}
JValue::JValue(double value) : JToken(value) {}

bool JValue::Accepts(const detail::JNode& n) {
    switch (n.cls) {
        case JClass::Bool:
        case JClass::Int:
        case JClass::Long:
        case JClass::Float:
        case JClass::Double:
        case JClass::String:
            return true;
        default:
            return false;
    }
}

JScalar JValue::Value() const {
    return AsValue();
}

JBool::JBool(bool value) : JValue(value) {}
bool JBool::Accepts(const detail::JNode& n) {
    return n.cls == JClass::Bool;
}
bool JBool::Value() const {
    return AsBool();
}

JInt::JInt(int32_t value) : JValue(value) {}
bool JInt::Accepts(const detail::JNode& n) {
    return n.cls == JClass::Int;
}
// Reads the node's own field, with no conversion from other number classes. Checked runs first, so
// an absent reference ends in std::logic_error before the node is touched.
int32_t JInt::Value() const {
    return As<detail::JIntNode>(Checked("Value")).value;
}

JLong::JLong(int64_t value) : JValue(value) {}
bool JLong::Accepts(const detail::JNode& n) {
    return n.cls == JClass::Long;
}
int64_t JLong::Value() const {
    return As<detail::JLongNode>(Checked("Value")).value;
}

JFloat::JFloat(float value) : JValue(value) {}
bool JFloat::Accepts(const detail::JNode& n) {
    return n.cls == JClass::Float;
}
float JFloat::Value() const {
    return As<detail::JFloatNode>(Checked("Value")).value;
}

JDouble::JDouble(double value) : JValue(value) {}
bool JDouble::Accepts(const detail::JNode& n) {
    return n.cls == JClass::Double;
}
double JDouble::Value() const {
    return As<detail::JDoubleNode>(Checked("Value")).value;
}

// JValue has no constructor for an optional, so the node is made here and adopted. Empty means no
// text, which is distinct from "".
JString::JString(std::optional<std::string> value)
    : JValue(JToken(std::make_shared<detail::JStringNode>(std::move(value)), detail::Adopt{}).node(),
             detail::Adopt{}) {}
JString::JString(const char* value)
    : JString(value ? std::optional<std::string>(value) : std::optional<std::string>()) {}
bool JString::Accepts(const detail::JNode& n) {
    return n.cls == JClass::String;
}
// The reference points into the shared node, so keep a handle to that node while using it.
const std::optional<std::string>& JString::Value() const {
    return As<detail::JStringNode>(Checked("Value")).value;
}

}  // namespace Tessel::Data::Json
