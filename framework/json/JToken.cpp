// JToken: construction, kinds, the three read families, member access, paths, text, equality, and JSlot.

#include "framework/json/JToken.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "framework/json/JNode.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "framework/json/NodeArena.h"
#include "framework/json/NumberText.h"

namespace Tessel::Data::Json {

using detail::As;
using detail::JClass;
using detail::JNode;
using detail::JNodePtr;

namespace {

// ---- Numeric conversions
// -----------------------------------------------------------------------------------

/// Truncation toward zero; not-a-number reads as 0 and values beyond the type's range stop at its ends.
template <class I, class F>
I Truncate(F v) {
    // Not-a-number has to be sorted out first: it fails both range tests below, and casting it to
    // an integer type is undefined.
    if (std::isnan(v)) return 0;
    constexpr F lo = static_cast<F>(std::numeric_limits<I>::min());  // a power of two: exact
    // The range ends are built from min() because max() has no exact float form: for int32_t,
    // 2147483647 would round up to 2147483648. Negating the exact lower end gives 2^31, the first
    // value too large, without depending on that rounding.
    constexpr F hi = -lo;
    // The test is >= because hi itself is one past the largest integer. With I = int32_t, 3e9
    // gives 2147483647 and -3e9 gives -2147483648, while -2.9 passes both tests and is cut to -2.
    if (v >= hi) return std::numeric_limits<I>::max();
    if (v <= lo) return std::numeric_limits<I>::min();
    return static_cast<I>(v);
}

// A finite double outside the range of float has no defined conversion, so such values are turned
// into an infinity by hand: 1e39 becomes +infinity and -1e39 becomes -infinity. Only the remaining
// values reach the cast, where they may lose precision.
float Narrow(double d) {
    if (std::isnan(d)) return std::numeric_limits<float>::quiet_NaN();
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

bool IsNumberClass(JClass c) {
    return c == JClass::Int || c == JClass::Long || c == JClass::Float || c == JClass::Double;
}

// The shared core of AsInt, GetInt and OptInt. An empty result means "not a number node"; a number
// that does not fit still gives a value. The pointer is dereferenced unchecked, so callers run
// Node() first.
std::optional<int32_t> NumberAsInt(const JNodePtr& n) {
    switch (n->cls) {
        case JClass::Int:
            return As<detail::JIntNode>(n).value;
        case JClass::Long:
            return static_cast<int32_t>(As<detail::JLongNode>(n).value);  // low 32 bits
        case JClass::Float:
            // Fractions saturate where a Long wraps: a Double node of 4294967301.0 reads as
            // 2147483647, while a Long node of 4294967301 reads as 5.
            return Truncate<int32_t>(As<detail::JFloatNode>(n).value);
        case JClass::Double:
            return Truncate<int32_t>(As<detail::JDoubleNode>(n).value);
        default:
            return std::nullopt;
    }
}

std::optional<int64_t> NumberAsLong(const JNodePtr& n) {
    switch (n->cls) {
        case JClass::Int:
            return As<detail::JIntNode>(n).value;
        case JClass::Long:
            return As<detail::JLongNode>(n).value;
        case JClass::Float:
            // The same clamping as for int32_t, with 2^63 as the upper bound: a Float node of 1e20
            // reads as the largest int64_t.
            return Truncate<int64_t>(As<detail::JFloatNode>(n).value);
        case JClass::Double:
            return Truncate<int64_t>(As<detail::JDoubleNode>(n).value);
        default:
            return std::nullopt;
    }
}

// Integers above 2^24 may be rounded here, as a float has 24 significant bits: 16777217 reads as
// 16777216.
std::optional<float> NumberAsFloat(const JNodePtr& n) {
    switch (n->cls) {
        case JClass::Int:
            return static_cast<float>(As<detail::JIntNode>(n).value);
        case JClass::Long:
            return static_cast<float>(As<detail::JLongNode>(n).value);
        case JClass::Float:
            return As<detail::JFloatNode>(n).value;
        case JClass::Double:
            return Narrow(As<detail::JDoubleNode>(n).value);
        default:
            return std::nullopt;
    }
}

std::optional<double> NumberAsDouble(const JNodePtr& n) {
    switch (n->cls) {
        case JClass::Int:
            return As<detail::JIntNode>(n).value;
        case JClass::Long:
            return static_cast<double>(As<detail::JLongNode>(n).value);
        case JClass::Float:
            // Widening is exact, so it shows the float's real value rather than the text it was
            // parsed from: 0.1 held as a float reads as about 0.100000001490116.
            return As<detail::JFloatNode>(n).value;
        case JClass::Double:
            return As<detail::JDoubleNode>(n).value;
        default:
            return std::nullopt;
    }
}

// The result has two levels: a null pointer means the node is not a string, and a pointer to an
// empty optional means a string node without text. Callers that need text test both, as in `s &&
// *s`. The pointer leads into the node and must not outlive it.
const std::optional<std::string>* StringOf(const JNodePtr& n) {
    return n->cls == JClass::String ? &As<detail::JStringNode>(n).value : nullptr;
}

// Gives monostate both for classes that hold no scalar and for a string node without text. A
// caller that must tell these apart checks IsValueClass first, as AsValue and OptValue do.
JScalar ScalarOf(const JNodePtr& n) {
    switch (n->cls) {
        case JClass::Bool:
            return As<detail::JBoolNode>(n).value;
        case JClass::Int:
            return As<detail::JIntNode>(n).value;
        case JClass::Long:
            return As<detail::JLongNode>(n).value;
        case JClass::Float:
            return As<detail::JFloatNode>(n).value;
        case JClass::Double:
            return As<detail::JDoubleNode>(n).value;
        case JClass::String: {
            const auto& v = As<detail::JStringNode>(n).value;
            if (v) return *v;
            return std::monostate{};
        }
        default:
            return std::monostate{};
    }
}

// Judged by class alone, so a string node without text still counts as a value.
bool IsValueClass(JClass c) {
    return c == JClass::Bool || c == JClass::String || IsNumberClass(c);
}
bool IsCollectionClass(JClass c) {
    return c == JClass::Object || c == JClass::Array;
}

/// A decimal index read from a member name (blanks and a sign allowed).
std::optional<int> IndexFromName(std::string_view name) {
    // An empty result makes the callers throw JInvalidTypeException; whether the index lies inside
    // the array is tested later, in ElementAt.
    return NumberText::ParseInt(name);
}

// Gives a reference to the place inside the array, so that reads can take the pointer and Set can
// assign through it. The reference holds only until the array changes size. The callers have
// already switched on the Array class, which the cast to JArrayNode needs.
JNodePtr& ElementAt(const JToken& array, int index) {
    auto& items = As<detail::JArrayNode>(array.node()).items;
    // An index equal to the element count throws as well, so Set can replace an element but not
    // append one.
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        throw JIndexOutOfRangeException(JArray(array.node(), detail::Adopt{}), index);
    return items[static_cast<size_t>(index)];
}

std::string Demangle(const std::type_info& t) {
    int status = 0;
    // With a null buffer the demangler allocates the result with malloc, so the text is copied
    // into a std::string before std::free releases it. On failure the mangled name is used, and
    // freeing the null pointer does nothing.
    char* name = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : t.name();
    std::free(name);
    return out;
}

// The target type named in the cast errors raised by Create and NumberNode.
constexpr const char* kTokenTypeName = "Tessel::Data::Json::JToken";

/// The largest scratch text a thread keeps between two ToString calls.
constexpr size_t kKeptScratch = 4 << 20;

// The flag has no destructor, so that a text printed late in the thread's exit (by a static object) finds
// the scratch gone and prints without it.
thread_local bool scratchClosed = false;
struct Scratch {
    std::string text;
    ~Scratch() { scratchClosed = true; }
};
thread_local Scratch threadScratch;

/// This thread's scratch text, or null once the thread is ending.
std::string* ScratchText() {
    // The flag is read before threadScratch is touched, because using a thread_local object after
    // its destructor has run is undefined.
    return scratchClosed ? nullptr : &threadScratch.text;
}

// ---- Number classification on reading -------------------------------------------------------------------

/// Fractions and exponents are held in single precision when they fit a float, else in double precision;
/// integers as JInt, else JLong. An integer from 2^63 to 2^64-1 has no node (a cast error); any other
/// number out of reach reads as JInt 0.
JNodePtr NumberNode(std::string_view text, detail::NodeArena& arena) {
    const char* b = text.data();
    const char* e = text.data() + text.size();
    bool fractional = false;
    // The spelling decides the kind, not the value: "1" becomes an Int node, while "1.0" and "1e0"
    // become Float nodes.
    for (char c : text) fractional = fractional || c == '.' || c == 'e' || c == 'E';
    if (fractional) {
        float f = 0;
        auto rf = std::from_chars(b, e, f);
        // from_chars stops at the first character it cannot use, so a conversion counts only when
        // it reached the end of the text. Range alone decides here: a fraction with more digits
        // than a float can hold is still stored as a rounded float.
        if (rf.ec == std::errc() && rf.ptr == e) return arena.Make<detail::JFloatNode>(f);
        // from_chars reports the same error for numbers too large and too small for a float. The
        // tiny ones end here as a signed zero, so "-1e-60" gives -0.0f, while "1e60" goes on to
        // the double attempt.
        if (rf.ec == std::errc::result_out_of_range && NumberText::IsBelowOne(text))
            return arena.Make<detail::JFloatNode>(text.front() == '-' ? -0.0f : 0.0f);
        double d = 0;
        auto rd = std::from_chars(b, e, d);
        // A fraction beyond double as well, such as "1e999", falls through. The integer attempts
        // below then stop at the 'e' without using the whole text, so it ends as JInt 0.
        if (rd.ec == std::errc() && rd.ptr == e) return arena.Make<detail::JDoubleNode>(d);
    }
    int32_t i = 0;
    auto ri = std::from_chars(b, e, i);
    // The narrowest type that holds the whole number wins: 2147483647 stays an Int, while
    // 2147483648 is out of range here and becomes a Long.
    if (ri.ec == std::errc() && ri.ptr == e) return arena.Make<detail::JIntNode>(i);
    int64_t l = 0;
    auto rl = std::from_chars(b, e, l);
    if (rl.ec == std::errc() && rl.ptr == e) return arena.Make<detail::JLongNode>(l);
    uint64_t u = 0;
    auto ru = std::from_chars(b, e, u);
    // Reached by integers that did not fit int64_t. "18446744073709551615" parses as unsigned and
    // throws; "18446744073709551616" overflows here too and gives JInt 0, and so does
    // "-9223372036854775809", since the unsigned parse takes no minus sign.
    if (!fractional && ru.ec == std::errc() && ru.ptr == e)
        throw JInvalidTypeException::CannotCast("std::uint64_t", kTokenTypeName);
    return arena.Make<detail::JIntNode>(0);
}

/// The compact text of a tree, as JToken::Write through a JsonWriter gives it, walking the nodes directly:
/// a well-formed tree needs none of the writer's checks, and no handle per node. Stores never keep a null
/// node pointer (see OrNull).
void AppendCompact(const JNode& n, std::string& out) {
    // The casts below rest on `cls` matching the node's real type. Recursion goes as deep as the
    // tree is nested. Write emits the same tree through a JsonWriter, so a change to how a class
    // is written belongs in both.
    switch (n.cls) {
        case JClass::Object: {
            out.push_back('{');
            bool first = true;
            // Members are written under the key they are stored under (see JToken::Write).
            for (const auto& m : static_cast<const detail::JObjectNode&>(n).members.entries()) {
                if (!first) out.push_back(',');
                first = false;
                JsonWriter::AppendString(out, m.key);
                out.push_back(':');
                AppendCompact(*m.node, out);
            }
            out.push_back('}');
            return;
        }
        case JClass::Array: {
            out.push_back('[');
            bool first = true;
            for (const auto& item : static_cast<const detail::JArrayNode&>(n).items) {
                if (!first) out.push_back(',');
                first = false;
                AppendCompact(*item, out);
            }
            out.push_back(']');
            return;
        }
        case JClass::Bool:
            out += static_cast<const detail::JBoolNode&>(n).value ? "true" : "false";
            return;
        case JClass::Int:
            JsonWriter::AppendNumber(out, static_cast<const detail::JIntNode&>(n).value);
            return;
        case JClass::Long:
            JsonWriter::AppendNumber(out, static_cast<const detail::JLongNode&>(n).value);
            return;
        case JClass::Float:
            JsonWriter::AppendNumber(out, static_cast<const detail::JFloatNode&>(n).value);
            return;
        case JClass::Double:
            JsonWriter::AppendNumber(out, static_cast<const detail::JDoubleNode&>(n).value);
            return;
        case JClass::String: {
            const auto& v = static_cast<const detail::JStringNode&>(n).value;
            // A string node without text prints as null, unquoted, and so differs from an empty
            // string, which prints as a pair of quotes.
            if (v)
                JsonWriter::AppendString(out, *v);
            else
                out += "null";
            return;
        }
        case JClass::Null:
        // An absent-member node stored inside a tree prints as null, which keeps the text valid
        // JSON; ToString on such a token itself gives an empty text instead.
        case JClass::None:
            out += "null";
            return;
    }
}

}  // namespace

// ---- JType
// -------------------------------------------------------------------------------------------------

const char* JTypeName(JType type) {
    switch (type) {
        case JType::None:
            return "None";
        case JType::Null:
            return "Null";
        case JType::Bool:
            return "Bool";
        case JType::Number:
            return "Number";
        case JType::String:
            return "String";
        case JType::Object:
            return "Object";
        case JType::Array:
            return "Array";
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer.
    return "None";
}

// ---- Construction
// ------------------------------------------------------------------------------------------

JToken::JToken(const char* text)
    : node_(text ? JNodePtr(std::make_shared<detail::JStringNode>(std::string(text))) : detail::NewNull()) {}
JToken::JToken(std::string text) : node_(std::make_shared<detail::JStringNode>(std::move(text))) {}
JToken::JToken(const std::optional<std::string>& text)
    : node_(text ? JNodePtr(std::make_shared<detail::JStringNode>(*text)) : detail::NewNull()) {}
JToken::JToken(bool value) : node_(std::make_shared<detail::JBoolNode>(value)) {}
JToken::JToken(int32_t value) : node_(std::make_shared<detail::JIntNode>(value)) {}
JToken::JToken(int64_t value) : node_(std::make_shared<detail::JLongNode>(value)) {}
// Where int64_t is `long`, `long long` is a separate type, and without its own overload a call
// with one would be ambiguous among the numeric constructors.
JToken::JToken(long long value) : node_(std::make_shared<detail::JLongNode>(static_cast<int64_t>(value))) {}
JToken::JToken(float value) : node_(std::make_shared<detail::JFloatNode>(value)) {}
JToken::JToken(double value) : node_(std::make_shared<detail::JDoubleNode>(value)) {}
// An empty optional becomes a JNull token, which has a node and can be read, not an absent token,
// on which reads throw. The same holds for the four constructors below.
JToken::JToken(const std::optional<bool>& v) : JToken(v ? JToken(*v) : JToken(JNull())) {}
JToken::JToken(const std::optional<int32_t>& v) : JToken(v ? JToken(*v) : JToken(JNull())) {}
JToken::JToken(const std::optional<int64_t>& v) : JToken(v ? JToken(*v) : JToken(JNull())) {}
JToken::JToken(const std::optional<float>& v) : JToken(v ? JToken(*v) : JToken(JNull())) {}
JToken::JToken(const std::optional<double>& v) : JToken(v ? JToken(*v) : JToken(JNull())) {}

// The visitor picks the JToken constructor from the type the variant holds, so an int32_t stays an
// Int node and a float a Float node; monostate, which has no constructor of its own, becomes
// JNull.
JToken JToken::Create(const JScalar& value) {
    return std::visit(
        [](const auto& v) -> JToken {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return JNull();
            else
                return JToken(v);
        },
        value);
}

// typeid compares exact types and nothing is converted: an `any` holding a short or an unsigned
// int matches no case and ends in the cast error at the bottom.
JToken JToken::Create(const std::any& value) {
    if (!value.has_value()) return JNull();
    const std::type_info& t = value.type();
    // For the token types the handle is copied, not the tree, so the result refers to the same
    // node as the token inside the `any`.
    if (t == typeid(JToken)) return std::any_cast<JToken>(value);
    if (t == typeid(JSlot)) return std::any_cast<JSlot>(value);
    if (t == typeid(JObject)) return std::any_cast<JObject>(value);
    if (t == typeid(JArray)) return std::any_cast<JArray>(value);
    if (t == typeid(JCollection)) return std::any_cast<JCollection>(value);
    if (t == typeid(JValue)) return std::any_cast<JValue>(value);
    if (t == typeid(std::string)) return std::any_cast<std::string>(value);
    if (t == typeid(const char*)) return std::any_cast<const char*>(value);
    if (t == typeid(bool)) return std::any_cast<bool>(value);
    if (t == typeid(int32_t)) return std::any_cast<int32_t>(value);
    if (t == typeid(float)) return std::any_cast<float>(value);
    if (t == typeid(int64_t)) return std::any_cast<int64_t>(value);
    if (t == typeid(double)) return std::any_cast<double>(value);
    // Elements are converted by recursion, so lists may nest. One element of an unsupported type
    // throws out of the whole conversion, and the partly filled array is dropped.
    if (t == typeid(std::vector<std::any>)) {
        JArray out;
        for (const auto& item : std::any_cast<const std::vector<std::any>&>(value)) out.Add(Create(item));
        return out;
    }
    if (t == typeid(std::vector<JToken>)) return JArray(std::any_cast<const std::vector<JToken>&>(value));
    throw JInvalidTypeException::CannotCast(Demangle(t), kTokenTypeName);
}

// The gate in front of the reads. An absent token has no node at all, unlike JNull and JNone,
// which have nodes of their own class. Methods such as AsInt call this and ignore the result,
// because the helper they use next dereferences node_ without a check. `operation` only serves the
// error text.
JNode& JToken::Node(const char* operation) const {
    if (!node_) throw std::logic_error(std::string(operation) + " on an absent JToken");
    return *node_;
}

// ---- Kind
// --------------------------------------------------------------------------------------------------

JType JToken::Type() const {
    switch (Node("Type").cls) {
        case JClass::None:
            return JType::None;
        case JClass::Null:
            return JType::Null;
        case JClass::Bool:
            return JType::Bool;
        case JClass::String:
            return JType::String;
        case JClass::Object:
            return JType::Object;
        case JClass::Array:
            return JType::Array;
        // The four numeric classes share this branch: callers see a single Number kind, and the
        // held width shows only in equality and conversions.
        default:
            return JType::Number;
    }
}

bool JToken::IsValid() const {
    JClass c = Node("IsValid").cls;
    // A string node without text is valid by this test although it is written as null.
    return c != JClass::None && c != JClass::Null;
}

bool JToken::IsValue() const {
    return IsValueClass(Node("IsValue").cls);
}

std::optional<std::string> JToken::Name() const {
    // The name sits on the node, not on the handle, so handles that share a node see the same
    // name, and Set on an object changes it for all of them.
    return Node("Name").Name();
}

// ---- As reads
// ----------------------------------------------------------------------------------------------

int32_t JToken::AsInt() const {
    Node("AsInt");
    if (auto v = NumberAsInt(node_)) return *v;
    throw JInvalidTypeException(*this, "AsInt");
}

int64_t JToken::AsLong() const {
    Node("AsLong");
    if (auto v = NumberAsLong(node_)) return *v;
    throw JInvalidTypeException(*this, "AsLong");
}

float JToken::AsFloat() const {
    Node("AsFloat");
    if (auto v = NumberAsFloat(node_)) return *v;
    throw JInvalidTypeException(*this, "AsFloat");
}

double JToken::AsDouble() const {
    Node("AsDouble");
    if (auto v = NumberAsDouble(node_)) return *v;
    throw JInvalidTypeException(*this, "AsDouble");
}

bool JToken::AsBool() const {
    // Numbers are not taken as truth values: an Int node of 1 throws.
    if (Node("AsBool").cls == JClass::Bool) return As<detail::JBoolNode>(node_).value;
    throw JInvalidTypeException(*this, "AsBool");
}

std::string JToken::AsString() const {
    Node("AsString");
    // A string node without text gives an empty string, so the caller cannot tell it from real
    // empty text; GetString keeps the difference.
    if (auto s = StringOf(node_)) return s->value_or(std::string());
    throw JInvalidTypeException(*this, "AsString");
}

JScalar JToken::AsValue() const {
    // The class is checked first because ScalarOf answers monostate for non-values too. Past this
    // check, monostate can only mean a string node without text.
    if (IsValueClass(Node("AsValue").cls)) return ScalarOf(node_);
    throw JInvalidTypeException(*this, "AsValue");
}

JObject JToken::AsObject() const {
    // The result is another handle on the same node, so members set through it show up in this
    // token as well. Copy gives an independent tree.
    if (Node("AsObject").cls == JClass::Object) return JObject(node_, detail::Adopt{});
    throw JInvalidTypeException(*this, "AsObject");
}

JArray JToken::AsArray() const {
    if (Node("AsArray").cls == JClass::Array) return JArray(node_, detail::Adopt{});
    throw JInvalidTypeException(*this, "AsArray");
}

JCollection JToken::AsCollection() const {
    if (IsCollectionClass(Node("AsCollection").cls)) return JCollection(node_, detail::Adopt{});
    throw JInvalidTypeException(*this, "AsCollection");
}

// ---- Get reads
// ---------------------------------------------------------------------------------------------

std::optional<int32_t> JToken::GetInt() const {
    Node("GetInt");
    return NumberAsInt(node_);
}

std::optional<int64_t> JToken::GetLong() const {
    Node("GetLong");
    return NumberAsLong(node_);
}

std::optional<float> JToken::GetFloat() const {
    Node("GetFloat");
    return NumberAsFloat(node_);
}

std::optional<double> JToken::GetDouble() const {
    Node("GetDouble");
    return NumberAsDouble(node_);
}

std::optional<bool> JToken::GetBool() const {
    if (Node("GetBool").cls == JClass::Bool) return As<detail::JBoolNode>(node_).value;
    return std::nullopt;
}

std::optional<std::string> JToken::GetString() const {
    Node("GetString");
    // Copies the inner optional, so a string node without text and a token that is no string both
    // give an empty result.
    if (auto s = StringOf(node_)) return *s;
    return std::nullopt;
}

JScalar JToken::GetValue() const {
    Node("GetValue");
    return ScalarOf(node_);
}

JObject JToken::GetObject() const {
    // The fallback is an absent object, which the caller has to test before use; OptObject() gives
    // a new empty object instead.
    return Node("GetObject").cls == JClass::Object ? JObject(node_, detail::Adopt{}) : JObject(nullptr);
}

JArray JToken::GetArray() const {
    return Node("GetArray").cls == JClass::Array ? JArray(node_, detail::Adopt{}) : JArray(nullptr);
}

JCollection JToken::GetCollection() const {
    return IsCollectionClass(Node("GetCollection").cls) ? JCollection(node_, detail::Adopt{})
                                                        : JCollection(nullptr);
}

// ---- Opt reads
// ---------------------------------------------------------------------------------------------

int32_t JToken::OptInt(int32_t def) const {
    Node("OptInt");
    if (auto v = NumberAsInt(node_)) return *v;
    if (auto s = StringOf(node_); s && *s) return NumberText::ParseInt(**s).value_or(def);
    return def;
}

int64_t JToken::OptLong(int64_t def) const {
    Node("OptLong");
    if (auto v = NumberAsLong(node_)) return *v;
    if (auto s = StringOf(node_); s && *s) return NumberText::ParseLong(**s).value_or(def);
    return def;
}

float JToken::OptFloat(float def) const {
    Node("OptFloat");
    if (auto v = NumberAsFloat(node_)) return *v;
    if (auto s = StringOf(node_); s && *s) return NumberText::ParseFloat(**s).value_or(def);
    return def;
}

double JToken::OptDouble(double def) const {
    Node("OptDouble");
    if (auto v = NumberAsDouble(node_)) return *v;
    if (auto s = StringOf(node_); s && *s) return NumberText::ParseDouble(**s).value_or(def);
    return def;
}

bool JToken::OptBool(bool def) const {
    // Only Bool nodes and parsable text count; a number node, even 1 or 0, gives `def`.
    if (Node("OptBool").cls == JClass::Bool) return As<detail::JBoolNode>(node_).value;
    if (auto s = StringOf(node_); s && *s) return NumberText::ParseBool(**s).value_or(def);
    return def;
}

std::string JToken::OptString(std::string_view def) const {
    switch (Node("OptString").cls) {
        case JClass::String:
            // A string node without text gives an empty string here, not `def`; the default is for
            // Null, None, objects and arrays.
            return As<detail::JStringNode>(node_).value.value_or(std::string());
        case JClass::Bool:
            return NumberText::Format(As<detail::JBoolNode>(node_).value);
        case JClass::Int:
            return NumberText::Format(As<detail::JIntNode>(node_).value);
        case JClass::Long:
            return NumberText::Format(As<detail::JLongNode>(node_).value);
        case JClass::Float:
            return NumberText::Format(As<detail::JFloatNode>(node_).value);
        case JClass::Double:
            return NumberText::Format(As<detail::JDoubleNode>(node_).value);
        default:
            return std::string(def);
    }
}

std::string JToken::OptString() const {
    return OptString(std::string_view());
}

JScalar JToken::OptValue(const JScalar& def) const {
    // `def` replaces only non-values. A string node without text passes the class test, so the
    // result is monostate even when `def` holds something.
    return IsValueClass(Node("OptValue").cls) ? ScalarOf(node_) : def;
}

JObject JToken::OptObject(const JObject& def) const {
    return Node("OptObject").cls == JClass::Object ? JObject(node_, detail::Adopt{}) : def;
}

JObject JToken::OptObject() const {
    // The empty object made here is not linked to this token: members added to it do not appear in
    // the tree. To add a member, assign through operator[] or call Set.
    return Node("OptObject").cls == JClass::Object ? JObject(node_, detail::Adopt{}) : JObject();
}

JArray JToken::OptArray(const JArray& def) const {
    return Node("OptArray").cls == JClass::Array ? JArray(node_, detail::Adopt{}) : def;
}

JArray JToken::OptArray() const {
    return Node("OptArray").cls == JClass::Array ? JArray(node_, detail::Adopt{}) : JArray();
}

JCollection JToken::OptCollection(const JCollection& def) const {
    return IsCollectionClass(Node("OptCollection").cls) ? JCollection(node_, detail::Adopt{}) : def;
}

JCollection JToken::OptCollection() const {
    if (IsCollectionClass(Node("OptCollection").cls)) return JCollection(node_, detail::Adopt{});
    // An empty collection has to be of one class, and an array is chosen. Its Count is 0, and a
    // lookup by a name that is not a number throws, where an empty object would give JNone.
    return JCollection(JArray().node(), detail::Adopt{});
}

// ---- Members and elements
// ----------------------------------------------------------------------------------

JSlot JToken::operator[](std::string_view name) const {
    switch (Node("Get[string]").cls) {
        case JClass::Object: {
            JNodePtr found = As<detail::JObjectNode>(node_).members.Find(name);
            // Reading a missing member inserts nothing. The slot reads as a JNone that carries the
            // name, and it keeps the parent node, so a later assignment to the slot can add the
            // member.
            JToken read = found ? JToken(found, detail::Adopt{}) : JNone(std::string(name));
            return JSlot(std::move(read), node_, std::string(name));
        }
        case JClass::Array: {
            // On an array the name must be an index: "2" reads the third element and "size"
            // throws. Unlike a missing member, an index out of range throws too, so no slot exists
            // for an element yet to be added.
            auto index = IndexFromName(name);
            if (!index) throw JInvalidTypeException(*this, "Get[string]");
            return JSlot(JToken(ElementAt(*this, *index), detail::Adopt{}), node_, *index);
        }
        default:
            // Null and None land here as well, so with "a" missing, token["a"]["b"] throws at the
            // second step. Get("a.b") gives a JNone for the same case.
            throw JInvalidTypeException(*this, "Get[string]");
    }
}

JSlot JToken::operator[](int index) const {
    switch (Node("Get[int]").cls) {
        case JClass::Object:
            // An index on an object is a member name written in digits: index 3 looks up the
            // member "3".
            return (*this)[std::string_view(NumberText::Format(index))];
        case JClass::Array:
            return JSlot(JToken(ElementAt(*this, index), detail::Adopt{}), node_, index);
        default:
            throw JInvalidTypeException(*this, "Get[int]");
    }
}

void JToken::Set(std::string_view name, const JToken& value) const {
    switch (Node("Set[string]").cls) {
        case JClass::Object: {
            // The value's own node is stored, not a copy, so later changes through `value` show in
            // this object. An absent value gets a null node here, because the code that walks the
            // members dereferences them unchecked.
            JNodePtr stored = detail::OrNull(value.node_);
            // Must come before the node is moved into the member table. The table is keyed by its
            // own copy of the name, so a later rename of a shared node does not affect lookup.
            stored->SetName(name);
            As<detail::JObjectNode>(node_).members.Set(name, std::move(stored));
            return;
        }
        case JClass::Array: {
            auto index = IndexFromName(name);
            if (!index) throw JInvalidTypeException(*this, "Set[string]");
            // The index must already exist. The element's name is left as it was, since names are
            // given only by objects.
            ElementAt(*this, *index) = detail::OrNull(value.node_);
            return;
        }
        default:
            throw JInvalidTypeException(*this, "Set[string]");
    }
}

void JToken::Set(int index, const JToken& value) const {
    switch (Node("Set[int]").cls) {
        case JClass::Object:
            Set(NumberText::Format(index), value);
            return;
        case JClass::Array:
            ElementAt(*this, index) = detail::OrNull(value.node_);
            return;
        default:
            throw JInvalidTypeException(*this, "Set[int]");
    }
}

int JToken::Count() const {
    switch (Node("Count").cls) {
        case JClass::Object:
            // Counts direct members only. Values, Null and None throw instead of counting as 0.
            return static_cast<int>(As<detail::JObjectNode>(node_).members.size());
        case JClass::Array:
            return static_cast<int>(As<detail::JArrayNode>(node_).items.size());
        default:
            throw JInvalidTypeException(*this, "Count");
    }
}

JToken JToken::Get(std::string_view path) const {
    // With no collection to start from, the JNone carries the whole path; failures further down
    // carry just the step that failed.
    if (!IsCollectionClass(Node("Get").cls)) return JNone(std::string(path));
    JToken current = *this;
    size_t start = 0;
    for (;;) {
        size_t dot = path.find('.', start);
        std::string_view step =
            path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // For {"a":{"b":[7]}}, the path "a.b.0" gives 7. With "a.x.y", "x" reads as JNone, which
        // is no collection, so the result is a JNone named "y". Steps into an array can still
        // throw: "a.b.z" on the kind of name, "a.b.5" on the range.
        if (!IsCollectionClass(current.node_->cls)) return JNone(std::string(step));
        // `current` must stay a plain JToken. Assigning to it just moves the handle one level
        // down, whereas assigning to a JSlot would write into the tree.
        current = current[step];
        if (dot == std::string_view::npos) return current;
        // Each dot ends a step, so a member whose name contains a dot cannot be reached by path,
        // and "a." ends with a lookup of the empty name.
        start = dot + 1;
    }
}

// ---- Text
// --------------------------------------------------------------------------------------------------

std::string JToken::ToString() const {
    switch (Node("ToString").cls) {
        case JClass::Object:
        case JClass::Array: {
            // A long text grown by doubling costs a fresh, page-faulted block at every step; a scratch text
            // kept by the thread grows once, and the result is copied out at its final size.
            std::string* scratch = ScratchText();
            if (!scratch) {
                std::string out;
                AppendCompact(*node_, out);
                return out;
            }
            // Drops the text of the previous call but in practice keeps its capacity, which is
            // what makes reuse worthwhile.
            scratch->clear();
            AppendCompact(*node_, *scratch);
            std::string out(*scratch);
            // One very large text should not pin its memory for the life of the thread. Above 4
            // MiB the buffer is swapped into a temporary and freed with it; the next call starts
            // small again.
            if (scratch->capacity() > kKeptScratch) std::string().swap(*scratch);
            return out;
        }
        case JClass::Null:
            return "null";
        // Top-level JNone gives an empty text, while JNull gives "null" and an absent token
        // throws.
        case JClass::None:
            return "";
        default:
            // Scalars come out bare: a string has no quotes or escapes, so this is display text
            // and not JSON. ToFormatString goes through Write and does give JSON for a lone
            // string.
            return OptString();
    }
}

std::string JToken::ToFormatString() const {
    JsonWriter w(true);
    Write(w);
    return w.Take();
}

// Recursive counterpart of AppendCompact for a caller's writer. Children are wrapped in temporary
// handles that share their nodes, so nothing is copied.
void JToken::Write(JsonWriter& w) const {
    const JNode& n = Node("Write");
    switch (n.cls) {
        case JClass::Object:
            w.WriteObjectStart();
            // Members are written under the key they are stored under: a node shared with another object
            // carries that object's name, which must not rename it here.
            for (const auto& m : As<detail::JObjectNode>(node_).members.entries()) {
                w.WritePropertyName(m.key);
                JToken(m.node, detail::Adopt{}).Write(w);
            }
            w.WriteObjectEnd();
            return;
        case JClass::Array:
            w.WriteArrayStart();
            for (const auto& item : As<detail::JArrayNode>(node_).items)
                JToken(item, detail::Adopt{}).Write(w);
            w.WriteArrayEnd();
            return;
        case JClass::Bool:
            w.Write(As<detail::JBoolNode>(node_).value);
            return;
        case JClass::Int:
            w.Write(As<detail::JIntNode>(node_).value);
            return;
        case JClass::Long:
            w.Write(As<detail::JLongNode>(node_).value);
            return;
        case JClass::Float:
            w.Write(As<detail::JFloatNode>(node_).value);
            return;
        case JClass::Double:
            w.Write(As<detail::JDoubleNode>(node_).value);
            return;
        case JClass::String: {
            const auto& v = As<detail::JStringNode>(node_).value;
            if (v)
                w.Write(std::string_view(*v));
            else
                w.WriteNull();
            return;
        }
        case JClass::Null:
        case JClass::None:
            w.WriteNull();
            return;
    }
}

// A deep copy that shares no node with the source. Members get their names again from their keys,
// while the name of the token being copied is not passed on.
JToken JToken::Copy() const {
    switch (Node("Copy").cls) {
        case JClass::Object: {
            JObject out;
            // Copied members are stored under their keys (see Write).
            for (const auto& m : As<detail::JObjectNode>(node_).members.entries())
                out.Set(m.key, JToken(m.node, detail::Adopt{}).Copy());
            return out;
        }
        case JClass::Array: {
            auto out = std::make_shared<detail::JArrayNode>();
            const auto& items = As<detail::JArrayNode>(node_).items;
            out->items.reserve(items.size());
            // Copies are pushed straight into the new node in order; an array needs no names, and
            // the space was reserved above.
            for (const auto& item : items) out->items.push_back(JToken(item, detail::Adopt{}).Copy().node_);
            return JToken(std::move(out), detail::Adopt{});
        }
        case JClass::Bool:
            return JToken(As<detail::JBoolNode>(node_).value);
        case JClass::Int:
            return JToken(As<detail::JIntNode>(node_).value);
        case JClass::Long:
            return JToken(As<detail::JLongNode>(node_).value);
        case JClass::Float:
            return JToken(As<detail::JFloatNode>(node_).value);
        case JClass::Double:
            return JToken(As<detail::JDoubleNode>(node_).value);
        case JClass::String:
            // Built from the node's optional rather than through a JToken constructor: the
            // optional<std::string> constructor would turn a string without text into a JNull and
            // so change its class.
            return JToken(std::make_shared<detail::JStringNode>(As<detail::JStringNode>(node_).value),
                          detail::Adopt{});
        case JClass::Null:
            return JNull();
        case JClass::None:
            return JNone();
    }
    return {};
}

JToken JToken::Parse(std::string_view text) {
    JsonReader reader(text);
    // A text in which the reader finds no first value gives an absent token, not a JNull and not
    // an error.
    if (!reader.Read()) return {};
    detail::NodeArena arena;
    using Index = detail::JMembers::Index;
    struct Frame {
        JNodePtr node;
        bool array;
        size_t first;                  // where the frame's elements or members start in `items` or `members`
        std::unique_ptr<Index> index;  // of a large object's members while it is read
    };
    // Open collections are tracked here instead of by recursion, so deep nesting grows this vector
    // and not the call stack of this method.
    std::vector<Frame> stack;
    // The elements of every open array and the members of every open object, innermost last: a
    // collection takes its own, in one allocation of the right size, when it closes.
    std::vector<JNodePtr> items;
    std::vector<detail::JMember> members;
    // Holds the last property name until its value is attached. Nested objects may overwrite it
    // safely, because a collection is attached to its parent before its contents are read.
    std::string key;
    JNodePtr root;
    // Hands a finished or just opened node to its place: the root when nothing is open, else the
    // innermost array or object.
    auto attach = [&](JNodePtr node) {
        if (stack.empty()) {
            root = std::move(node);
            return;
        }
        Frame& top = stack.back();
        if (top.array) {
            items.push_back(std::move(node));
            return;
        }
        // The name is taken from `key` before the push at the end moves `key` away.
        node->SetName(key);
        // A repeated name keeps its first place and takes the last value.
        const size_t count = members.size() - top.first;
        if (top.index) {
            // Positions in the index count from the start of this object, not of the shared
            // vector, hence the offset by top.first when a member is reached.
            auto [it, added] = top.index->try_emplace(key, count);
            if (!added) {
                // Only the node is replaced, so {"a":1,"b":2,"a":3} ends as a = 3, b = 2 in that
                // order. The earlier node is dropped.
                members[top.first + it->second].node = std::move(node);
                return;
            }
        } else {
            // Small objects are searched linearly, starting at the frame's first member so that
            // equal names in enclosing objects do not match.
            for (size_t i = top.first; i < members.size(); ++i) {
                if (members[i].key == key) {
                    members[i].node = std::move(node);
                    return;
                }
            }
            // The index is built when the member about to be added brings the object to
            // kIndexFrom. All earlier members are entered along with the new one, since from then
            // on the index alone decides whether a name is a repeat.
            if (count + 1 >= detail::JMembers::kIndexFrom) {
                top.index = std::make_unique<Index>();
                top.index->reserve((count + 1) * 2);
                for (size_t i = top.first; i < members.size(); ++i)
                    top.index->emplace(members[i].key, i - top.first);
                // Enters the new member under the position it is about to take; it has to run
                // before `key` is moved below.
                top.index->emplace(key, count);
            }
        }
        members.push_back({std::move(key), std::move(node)});
    };
    for (;;) {
        switch (reader.Token()) {
            case JsonToken::ObjectStart: {
                JNodePtr n = arena.Make<detail::JObjectNode>();
                // Attached to the parent while still empty: the node is shared, so filling it at
                // its end shows up there. This must precede the push, or the object would be
                // attached to itself.
                attach(n);
                // The start is taken after attaching, which may have added this object to the
                // parent's members. In {"a":{"b":2}}, "a" sits at position 0 and the inner frame
                // starts at 1, so closing it takes just "b".
                stack.push_back({std::move(n), false, members.size(), nullptr});
                break;
            }
            case JsonToken::ArrayStart: {
                JNodePtr n = arena.Make<detail::JArrayNode>();
                attach(n);
                stack.push_back({std::move(n), true, items.size(), nullptr});
                break;
            }
            case JsonToken::ObjectEnd: {
                Frame& top = stack.back();
                auto first = members.begin() + static_cast<std::ptrdiff_t>(top.first);
                // The range from `first` to the end belongs to this object alone, as inner objects
                // have already removed theirs. Its index, if one was built, goes along; its
                // positions fit because the new vector starts at 0.
                As<detail::JObjectNode>(top.node).members.Adopt(
                    std::vector<detail::JMember>(std::make_move_iterator(first),
                                                 std::make_move_iterator(members.end())),
                    std::move(top.index));
                // The entries left are moved-from shells; removing them puts the enclosing
                // object's members back at the end of the vector.
                members.erase(first, members.end());
                stack.pop_back();
                break;
            }
            case JsonToken::ArrayEnd: {
                Frame& top = stack.back();
                auto first = items.begin() + static_cast<std::ptrdiff_t>(top.first);
                // Works like the end of an object: for [1,[2,3]] the inner array starts at
                // position 2 and takes 2 and 3, leaving 1 and the inner array for the outer one.
                As<detail::JArrayNode>(top.node).items.assign(std::make_move_iterator(first),
                                                              std::make_move_iterator(items.end()));
                items.erase(first, items.end());
                stack.pop_back();
                break;
            }
            case JsonToken::PropertyName:
                key = reader.TakeString();
                break;
            case JsonToken::String:
                attach(arena.Make<detail::JStringNode>(reader.TakeString()));
                break;
            case JsonToken::Number:
                // A number from 2^63 to 2^64-1 throws here and so abandons the whole parse.
                attach(NumberNode(reader.NumberText(), arena));
                break;
            case JsonToken::Boolean:
                attach(arena.Make<detail::JBoolNode>(reader.BoolValue()));
                break;
            case JsonToken::Null:
                attach(arena.Make<JNode>(JClass::Null));
                break;
            case JsonToken::None:
                break;
        }
        // Nothing is open after this token, so the root is complete: either a lone scalar or the
        // collection just closed.
        if (stack.empty()) break;
        reader.Read();  // the reader fails on a text that ends inside a value
    }
    reader.Read();  // only blanks and comments may follow the root
    return JToken(std::move(root), detail::Adopt{});
}

JToken JToken::OptParse(std::string_view text, const JToken& def) {
    try {
        // Only an exception leads to `def`. When Parse returns an absent token because it found no
        // value, that absent token is the result.
        return Parse(text);
    } catch (...) {
        return def;
    }
}

// ---- Equality
// ----------------------------------------------------------------------------------------------

bool JToken::Equals(const JToken& other) const {
    // An absent left side throws, while an absent right side just compares unequal; operator==
    // covers both.
    const JNode& a = Node("Equals");
    if (!other.node_) return false;
    const JNode& b = *other.node_;
    // Values of different classes differ even when the numbers match: an Int 1 equals neither a
    // Long 1 nor a Float 1.
    if (a.cls != b.cls) return false;
    switch (a.cls) {
        case JClass::Bool:
            return As<detail::JBoolNode>(node_).value == As<detail::JBoolNode>(other.node_).value;
        case JClass::Int:
            return As<detail::JIntNode>(node_).value == As<detail::JIntNode>(other.node_).value;
        case JClass::Long:
            return As<detail::JLongNode>(node_).value == As<detail::JLongNode>(other.node_).value;
        case JClass::Float:
            // Plain floating-point comparison: 0 and -0 are equal, and not-a-number differs even
            // from itself.
            return As<detail::JFloatNode>(node_).value == As<detail::JFloatNode>(other.node_).value;
        case JClass::Double:
            return As<detail::JDoubleNode>(node_).value == As<detail::JDoubleNode>(other.node_).value;
        case JClass::String:
            // Compares the optionals, so two strings without text are equal, but neither equals an
            // empty string.
            return As<detail::JStringNode>(node_).value == As<detail::JStringNode>(other.node_).value;
        case JClass::Null:
        case JClass::None:
            // Names are ignored: two JNone tokens for different missing members are equal.
            return true;
        case JClass::Object:
        case JClass::Array:
            // Collections are equal only when both handles share one node; a Copy is not equal to
            // its source.
            return node_ == other.node_;
    }
    return false;
}

// Has to agree with Equals: tokens that compare equal must hash alike. It skips Node(), so an
// absent token can be hashed without throwing. Several unequal values share the hash 0, which
// costs only a collision.
size_t JToken::GetHashCode() const {
    if (!node_) return 0;
    switch (node_->cls) {
        case JClass::Bool:
            return std::hash<bool>{}(As<detail::JBoolNode>(node_).value);
        case JClass::Int:
            return std::hash<int32_t>{}(As<detail::JIntNode>(node_).value);
        case JClass::Long:
            return std::hash<int64_t>{}(As<detail::JLongNode>(node_).value);
        case JClass::Float: {
            float f = As<detail::JFloatNode>(node_).value;
            return f == 0 ? 0 : std::hash<float>{}(f);  // 0 and -0 are equal
        }
        case JClass::Double: {
            double d = As<detail::JDoubleNode>(node_).value;
            return d == 0 ? 0 : std::hash<double>{}(d);
        }
        case JClass::String: {
            const auto& v = As<detail::JStringNode>(node_).value;
            return v ? std::hash<std::string>{}(*v) : 0;
        }
        case JClass::Null:
        case JClass::None:
            return 0;
        case JClass::Object:
        case JClass::Array:
            // Hashes the node's address, matching the identity comparison in Equals. Adding or
            // removing members therefore leaves the hash unchanged.
            return std::hash<const void*>{}(node_.get());
    }
    return 0;
}

bool operator==(const JToken& a, const JToken& b) {
    // Absent tokens are settled here because Equals throws on an absent left side: two absent
    // tokens are equal, and an absent one differs from a JNull.
    if (!a.node_ || !b.node_) return !a.node_ && !b.node_;
    return a.Equals(b);
}

// ---- JSlot
// -------------------------------------------------------------------------------------------------

JSlot::JSlot(JToken read, JNodePtr parent, std::string key)
    : JToken(std::move(read)), parent_(std::move(parent)), key_(std::move(key)), byName_(true) {}

// The slot holds its parent's node by shared pointer, so the container stays alive as long as the
// slot does. It remembers the index, not the element, and the index is looked up again on
// assignment.
JSlot::JSlot(JToken read, JNodePtr parent, int index)
    : JToken(std::move(read)), parent_(std::move(parent)), index_(index), byName_(false) {}

JSlot& JSlot::operator=(const JToken& value) {
    // The absent case is replaced by a null node before Set, not inside it. Otherwise Set would
    // make a null node of its own, and the slot would not refer to the one stored in the parent.
    JToken stored(detail::OrNull(value.node()), detail::Adopt{});
    JToken parent(parent_, detail::Adopt{});
    if (byName_)
        parent.Set(key_, stored);
    else
        parent.Set(index_, stored);
    // Updated last: if Set throws, for example because the array has since become shorter, the
    // slot keeps reading its former value.
    node_ = stored.node();
    return *this;
}

// ---- JNull and JNone
// ---------------------------------------------------------------------------------------

JNull::JNull() : JToken(detail::NewNull(), detail::Adopt{}) {}
bool JNull::Accepts(const JNode& n) {
    return n.cls == JClass::Null;
}

// The name records which member or path step was missing, so a caller can get it back through
// Name().
JNone::JNone(std::optional<std::string> name) : JToken(detail::NewNone(std::move(name)), detail::Adopt{}) {}
bool JNone::Accepts(const JNode& n) {
    return n.cls == JClass::None;
}

}  // namespace Tessel::Data::Json
