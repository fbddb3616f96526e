#pragma once
// The JSON document model (namespace Tessel::Data::Json): every stored or sent JSON text of the game is
// read and written through these nodes.
//
// Shape in C++
// - Nodes are shared. Every handle class (JToken, JCollection, JObject, JArray, JValue, JBool, JInt, JLong,
//   JFloat, JDouble, JString, JNull, JNone) holds a shared reference to one node, or nothing: an "absent
//   reference". Copying a handle shares the node; Copy() makes a deep copy. Handles are shallow-const, like
//   pointers: a const handle still lets you change its node.
// - A default JToken, JCollection or JValue is absent; a default JObject, JArray or JNull is a new node.
//   JObject(nullptr) and the like are absent. `x == nullptr` holds only for an absent reference: the absent
//   *node* JNone (what a missing member reads as, carrying the missing name) is a real node.
// - token["name"] and token[0] give a JSlot: a JToken that remembers where it was read, so that
//   `obj["level"] = 5;` stores into obj. Keep a node in a JToken (`JToken t = obj["a"];`), not in `auto`,
//   or a later `t = ...` writes into obj.
// - Text, bool, int, long and floating values convert implicitly into nodes (an absent text, a null
//   `const char*`, into JNull); optionals into their node or JNull.
// - Three families of reads answer on every node: As... (the value or JInvalidTypeException), Get... (an
//   empty std::optional, or an absent handle) and Opt... (the caller's default). Strings read through
//   AsString/OptString come back as std::string; only GetString tells an absent text apart.
// - Is<JInt>() / TryCast<JInt>() tell the concrete class (a JInt 1 never equals a JLong 1); Type() gives
//   the JType kind. static_cast<int>(token) and friends are the As reads; there is no
//   conversion to bool (AsBool says what it means).
// - Calling anything but `== nullptr` on an absent reference is a bug in the caller: std::logic_error.
//
// Sections: JType and JScalar, JToken (construction, kinds, reads, members, text, equality), JSlot,
// JNull and JNone. JCollection, JObject, JArray and the JValue kinds are in their own headers, included at
// the end of this one, so including JToken.h (or Json.h) gives the whole model.

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "framework/json/JsonException.h"

namespace Tessel::Data::Json {

namespace detail {
struct JNode;
using JNodePtr = std::shared_ptr<JNode>;
/// Tag of the constructors that wrap an existing node.
struct Adopt {};
}  // namespace detail

class JCollection;
class JObject;
class JArray;
class JSlot;
class JsonWriter;

// ---- JType and JScalar -----------------------------------------------------------------------------------

enum class JType { None = 0, Null = 1, Bool = 2, Number = 3, String = 4, Object = 5, Array = 6 };

/// The member name of a JType ("None", "Number", ...), as error messages show it.
const char* JTypeName(JType type);

/// A dynamically typed scalar (GetValue, AsValue, OptValue, Create); monostate is "no value".
using JScalar = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

// ---- JToken ----------------------------------------------------------------------------------------------

class JToken {
public:
    /// An absent reference.
    JToken() = default;
    JToken(std::nullptr_t) {}  // NOLINT
    /// Implicit conversions into new nodes.
    JToken(const char* text);                        // NOLINT: null gives JNull
    JToken(std::string text);                        // NOLINT
    JToken(const std::optional<std::string>& text);  // NOLINT: empty gives JNull
    JToken(bool value);                              // NOLINT
    JToken(int32_t value);                           // NOLINT
    JToken(int64_t value);                           // NOLINT
    JToken(long long value);                         // NOLINT
    JToken(float value);                             // NOLINT
    JToken(double value);                            // NOLINT
    JToken(const std::optional<bool>& value);        // NOLINT: empty gives JNull
    JToken(const std::optional<int32_t>& value);     // NOLINT
    JToken(const std::optional<int64_t>& value);     // NOLINT
    JToken(const std::optional<float>& value);       // NOLINT
    JToken(const std::optional<double>& value);      // NOLINT
    /// Pointers other than text would silently become `true`.
    template <class T>
    JToken(T*) = delete;
    JToken(detail::JNodePtr node, detail::Adopt) : node_(std::move(node)) {}

    /// A node for a dynamically typed value: no value gives JNull, a scalar its node.
    static JToken Create(const JScalar& value);
    /// The same for a type-erased value: JToken, text, bool, int32_t, float, int64_t, double (exact types),
    /// or std::vector<std::any> (a JArray); anything else fails with JInvalidTypeException.
    static JToken Create(const std::any& value);
    /// Anything that converts to a JToken gives that node; any other sequence a new JArray of its
    /// elements, each converted by Create.
    template <class T>
    static JToken Create(const T& value);

    // -- Kind --
    JType Type() const;
    bool Is(JType type) const { return Type() == type; }
    bool IsNone() const { return Is(JType::None); }
    bool IsNull() const { return Is(JType::Null); }
    bool IsBool() const { return Is(JType::Bool); }
    bool IsNumber() const { return Is(JType::Number); }
    bool IsString() const { return Is(JType::String); }
    bool IsObject() const { return Is(JType::Object); }
    bool IsArray() const { return Is(JType::Array); }
    /// True for every kind but None and Null.
    bool IsValid() const;
    /// True for Bool, Number and String.
    bool IsValue() const;
    /// The concrete handle class: Is<JInt>(), Is<JObject>(), ...; false for an absent reference.
    template <class T>
    bool Is() const {
        return node_ && T::Accepts(*node_);
    }
    /// This node as T, or an absent T when it is of another class.
    template <class T>
    T TryCast() const {
        return Is<T>() ? T(node_, detail::Adopt{}) : T(nullptr);
    }
    /// The name under which the node was last stored in an object; a JNone's missing name.
    std::optional<std::string> Name() const;

    // -- As reads: the value, or JInvalidTypeException naming the read --
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    std::string AsString() const;  // an absent text gives ""
    JScalar AsValue() const;
    JObject AsObject() const;
    JArray AsArray() const;
    JCollection AsCollection() const;
    template <class E>
    E AsEnum() const {
        return static_cast<E>(AsInt());
    }

    // -- Get reads: the value, or empty --
    std::optional<int32_t> GetInt() const;
    std::optional<int64_t> GetLong() const;
    std::optional<float> GetFloat() const;
    std::optional<double> GetDouble() const;
    std::optional<bool> GetBool() const;
    std::optional<std::string> GetString() const;
    JScalar GetValue() const;
    JObject GetObject() const;
    JArray GetArray() const;
    JCollection GetCollection() const;

    // -- Opt reads: the value, or `def` --
    int32_t OptInt(int32_t def) const;
    int64_t OptLong(int64_t def) const;
    float OptFloat(float def) const;
    double OptDouble(double def) const;
    bool OptBool(bool def) const;
    std::string OptString(std::string_view def) const;
    /// OptString with an empty default.
    std::string OptString() const;
    JScalar OptValue(const JScalar& def) const;
    JObject OptObject(const JObject& def) const;
    JObject OptObject() const;  // a new empty object by default
    JArray OptArray(const JArray& def) const;
    JArray OptArray() const;  // a new empty array by default
    JCollection OptCollection(const JCollection& def) const;
    JCollection OptCollection() const;  // a new empty array by default
    template <class E>
    E OptEnum(E def) const {
        return static_cast<E>(OptInt(static_cast<int32_t>(def)));
    }

    // -- Conversions out: the As reads (use the Get reads for optionals) --
    explicit operator int32_t() const { return AsInt(); }
    explicit operator int64_t() const { return AsLong(); }
    explicit operator float() const { return AsFloat(); }
    explicit operator double() const { return AsDouble(); }
    explicit operator std::string() const { return AsString(); }

    // -- Members and elements --
    /// Object: the member or a new JNone carrying `name`. Array: `name` read as a decimal index.
    /// Other kinds: JInvalidTypeException for "Get[string]".
    JSlot operator[](std::string_view name) const;
    /// Object: the member named by `index` in decimal. Array: the element, or JIndexOutOfRangeException.
    JSlot operator[](int index) const;
    /// Stores `value` (an absent one as JNull), with the same rules as the reads ("Set[string]").
    void Set(std::string_view name, const JToken& value) const;
    void Set(int index, const JToken& value) const;
    /// Members or elements; JInvalidTypeException for "Count" on other kinds.
    int Count() const;
    /// Walks a dotted path ("level.stars"); a step that cannot be taken gives a JNone named after it.
    JToken Get(std::string_view path) const;

    // -- Text --
    /// Objects and arrays: compact JSON text. Scalars: their plain text (a string unquoted, a bool
    /// "True"/"False", numbers in the plain number format); JNull "null"; JNone "".
    std::string ToString() const;
    /// Objects and arrays: JSON text indented by tabs. Other kinds: JsonException "Can't add a value here".
    std::string ToFormatString() const;
    void Write(JsonWriter& writer) const;
    /// A deep copy without a Name (members of a copied object keep their names).
    JToken Copy() const;
    /// The root node of `text`; absent for a text without any token. JsonException on malformed text.
    static JToken Parse(std::string_view text);
    /// Parse, or `def` when it fails.
    static JToken OptParse(std::string_view text, const JToken& def);

    // -- Equality --
    /// Scalars: same class and equal value. JNull equals any JNull, JNone any JNone. Collections: identity.
    bool Equals(const JToken& other) const;
    size_t GetHashCode() const;
    friend bool operator==(const JToken& a, const JToken& b);
    friend bool operator==(const JToken& a, std::nullptr_t) { return a.node_ == nullptr; }

    /// The node itself (framework code only).
    const detail::JNodePtr& node() const { return node_; }

protected:
    /// The node, or std::logic_error naming `operation` for an absent reference.
    detail::JNode& Node(const char* operation) const;
    /// The same, as the shared pointer.
    const detail::JNodePtr& Checked(const char* operation) const {
        Node(operation);
        return node_;
    }

    detail::JNodePtr node_;
};

// ---- JSlot -----------------------------------------------------------------------------------------------

/// What token["name"] and token[i] give: the node read, plus where it was read from, so that assigning to
/// the slot stores into the parent.
class JSlot : public JToken {
public:
    JSlot(const JSlot&) = default;
    /// Stores `value` into the parent (as Set does) and then refers to the stored node.
    JSlot& operator=(const JToken& value);
    JSlot& operator=(const JSlot& other) { return *this = static_cast<const JToken&>(other); }

private:
    friend class JToken;
    JSlot(JToken read, detail::JNodePtr parent, std::string key);
    JSlot(JToken read, detail::JNodePtr parent, int index);

    detail::JNodePtr parent_;
    std::string key_;
    int index_ = 0;
    bool byName_ = true;
};

// ---- JNull and JNone -------------------------------------------------------------------------------------

/// The JSON literal null.
class JNull : public JToken {
public:
    JNull();  // a new node
    JNull(std::nullptr_t) {}
    JNull(detail::JNodePtr node, detail::Adopt) : JToken(std::move(node), detail::Adopt{}) {}
    static bool Accepts(const detail::JNode& n);
};

/// The absent node: what a missing member reads as. Carries the missing name; never stored by a read.
class JNone : public JToken {
public:
    explicit JNone(std::optional<std::string> name = std::nullopt);
    JNone(std::nullptr_t) {}
    JNone(detail::JNodePtr node, detail::Adopt) : JToken(std::move(node), detail::Adopt{}) {}
    static bool Accepts(const detail::JNode& n);
};

}  // namespace Tessel::Data::Json

template <>
struct std::hash<Tessel::Data::Json::JToken> {
    size_t operator()(const Tessel::Data::Json::JToken& t) const { return t.GetHashCode(); }
};

// The rest of the model, in dependency order.
// clang-format off
#include "framework/json/JCollection.h"
#include "framework/json/JObject.h"
#include "framework/json/JArray.h"
#include "framework/json/JValue.h"
// clang-format on
