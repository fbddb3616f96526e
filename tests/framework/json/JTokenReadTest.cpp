// The three read families (As, Get, Opt) on every node kind, the numeric conversions, and the
// conversions into and out of nodes.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "framework/json/JToken.h"

using namespace Tessel::Data::Json;

namespace {

using Maker = std::function<JToken()>;

/// The message of the JsonException `f` raises, or "no exception".
std::string ErrorOf(const std::function<void()>& f) {
    // Catches JsonException and nothing else, so a different exception type escapes and fails the
    // calling test. The message is copied into the returned string before the exception object
    // goes away.
    try {
        f();
    } catch (const JsonException& e) {
        return e.what();
    }
    // This text matches none of the expected messages, so a read that wrongly succeeds shows up as
    // a plain mismatch.
    return "no exception";
}

// Looks up a name in an empty object. The result is a real node of kind None that remembers the
// name it was asked for, which the message test below relies on, and it stays usable after the
// temporary object is gone.
JToken Missing() {
    return JObject()["level"];
}

// ---- Integer reads
// -----------------------------------------------------------------------------------------

struct IntRow {
    const char* label;
    // A maker rather than a token, so each row builds its node inside the loop, under that row's
    // trace label.
    Maker make;
    std::optional<int32_t> asInt;  // empty: AsInt fails
    // Kept apart from asInt because the two reads fail differently: AsInt throws, GetInt returns
    // an empty optional.
    std::optional<int32_t> getInt;
    int32_t optInt7;
    // Serves two reads: AsLong must throw where this is empty, and GetLong must return exactly
    // this optional.
    std::optional<int64_t> asLong;
    int64_t optLong7;
};

// Runs all six integer reads against each kind of node. Numbers convert for every family, strings
// convert for the Opt reads alone, and the other kinds give an exception, an empty optional or the
// default.
TEST(JTokenReadTest, IntegerReadsOnEveryKind) {
    // This is 4294967301. Its low 32 bits are 5, so the int reads give 5 while the long reads keep
    // the whole value.
    const int64_t big = (int64_t{1} << 32) + 5;
    // Two narrowing rules meet here. A long is cut to its low 32 bits, so -4294967296 reads as int
    // 0, while a double out of range stops at the nearest limit, so 1e300 reads as the maximum.
    // Strings are range-checked instead: "99999999999" does not fit an int, so OptInt gives the
    // default 7, yet OptLong returns the number.
    const IntRow rows[] = {
        {"int", [] { return JToken(5); }, 5, 5, 5, 5, 5},
        {"long keeps low 32 bits", [&] { return JToken(big); }, 5, 5, 5, big, big},
        {"negative long wraps", [] { return JToken(int64_t{-1} << 32); }, 0, 0, 0, int64_t{-1} << 32,
         int64_t{-1} << 32},
        {"float truncates", [] { return JToken(2.9f); }, 2, 2, 2, 2, 2},
        {"double truncates toward zero", [] { return JToken(-2.9); }, -2, -2, -2, -2, -2},
        {"huge double stops at the end", [] { return JToken(1e300); }, std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max()},
        {"string of digits only for Opt", [] { return JToken("12"); }, {}, {}, 12, {}, 12},
        {"string with blanks and sign", [] { return JToken(" -12 "); }, {}, {}, -12, {}, -12},
        {"string with trailing letters", [] { return JToken("12abc"); }, {}, {}, 7, {}, 7},
        {"string with a fraction", [] { return JToken("1.5"); }, {}, {}, 7, {}, 7},
        {"string beyond int", [] { return JToken("99999999999"); }, {}, {}, 7, {}, 99999999999},
        {"string without text",
         [] { return JToken(JValue(static_cast<const char*>(nullptr))); },
         {},
         {},
         7,
         {},
         7},
        {"bool", [] { return JToken(true); }, {}, {}, 7, {}, 7},
        {"null", [] { return JToken(JNull()); }, {}, {}, 7, {}, 7},
        {"missing member", Missing, {}, {}, 7, {}, 7},
        {"object", [] { return JToken(JObject()); }, {}, {}, 7, {}, 7},
        {"array", [] { return JToken(JArray{1}); }, {}, {}, 7, {}, 7},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        JToken t = r.make();
        if (r.asInt)
            EXPECT_EQ(t.AsInt(), *r.asInt);
        else
            EXPECT_THROW(t.AsInt(), JInvalidTypeException);
        EXPECT_EQ(t.GetInt(), r.getInt);
        // No row converts to 7, so a 7 here can only be the default coming back.
        EXPECT_EQ(t.OptInt(7), r.optInt7);
        if (r.asLong)
            EXPECT_EQ(t.AsLong(), *r.asLong);
        else
            EXPECT_THROW(t.AsLong(), JInvalidTypeException);
        EXPECT_EQ(t.OptLong(7), r.optLong7);
        EXPECT_EQ(t.GetLong(), r.asLong);
    }
}

// Pins the exact wording of the failure text: the method called, the kind of node found and the
// name the node was reached by. A change to any of these parts breaks the comparison.
TEST(JTokenReadTest, StrictReadsNameTheReadTheKindAndTheName) {
    struct Row {
        std::function<void()> read;
        const char* message;
    };
    // Must stay alive until the loop at the end, because the lambdas hold it by reference and do
    // their lookups when they are called.
    JObject doc = JObject::Parse(R"({"s":"x","n":1,"o":{}})");
    // Nodes reached through a member carry that member's name, and the None node carries the name
    // that was not found. Nodes made on their own report an empty name.
    const Row rows[] = {
        {[&] { Missing().AsInt(); }, R"(Try to do AsInt() on None token! (name="level"))"},
        {[&] { doc["s"].AsInt(); }, R"(Try to do AsInt() on String token! (name="s"))"},
        {[&] { doc["n"].AsString(); }, R"(Try to do AsString() on Number token! (name="n"))"},
        {[&] { doc["n"].AsBool(); }, R"(Try to do AsBool() on Number token! (name="n"))"},
        {[&] { doc["o"].AsArray(); }, R"(Try to do AsArray() on Object token! (name="o"))"},
        {[&] { doc["s"].AsObject(); }, R"(Try to do AsObject() on String token! (name="s"))"},
        {[&] { doc["s"].AsCollection(); }, R"(Try to do AsCollection() on String token! (name="s"))"},
        {[&] { doc["o"].AsValue(); }, R"(Try to do AsValue() on Object token! (name="o"))"},
        {[&] { JNull().AsFloat(); }, R"(Try to do AsFloat() on Null token! (name=""))"},
        {[&] { JToken(true).AsDouble(); }, R"(Try to do AsDouble() on Bool token! (name=""))"},
        {[&] { JToken("1").AsLong(); }, R"(Try to do AsLong() on String token! (name=""))"},
    };
    for (const auto& r : rows) EXPECT_EQ(ErrorOf(r.read), r.message);
}

// ---- Floating reads
// ----------------------------------------------------------------------------------------

TEST(JTokenReadTest, FloatingReadsConvertAndStringsParseOnlyForOpt) {
    struct Row {
        const char* label;
        Maker make;
        // Also the expected result of GetFloat, just as asDouble is for GetDouble; an empty value
        // means the As read throws.
        std::optional<float> asFloat;  // empty: fails
        std::optional<double> asDouble;
        float optFloat;  // with default -1
        double optDouble;
    };
    // A double too large for float narrows to infinity, with no failure and no use of the default.
    const float inf = std::numeric_limits<float>::infinity();
    // 16777217 is 2^24 + 1, which a float cannot hold, so it rounds to 16777216; 2^53 + 1 does the
    // same for double. Overflow depends on the source: the number 1e300 reads as float infinity,
    // but the string "1e40" makes OptFloat return its default. Underflow is no failure, so "1e-50"
    // gives 0.
    const Row rows[] = {
        {"int rounds to the nearest float", [] { return JToken(16777217); }, 16777216.0f, 16777217.0,
         16777216.0f, 16777217.0},
        {"long to double rounds", [] { return JToken((int64_t{1} << 53) + 1); }, 9007199254740992.0f,
         9007199254740992.0, 9007199254740992.0f, 9007199254740992.0},
        {"float widens exactly", [] { return JToken(0.1f); }, 0.1f, static_cast<double>(0.1f), 0.1f,
         static_cast<double>(0.1f)},
        {"double narrows", [] { return JToken(0.1); }, 0.1f, 0.1, 0.1f, 0.1},
        {"double beyond float", [] { return JToken(1e300); }, inf, 1e300, inf, 1e300},
        {"string with group separators", [] { return JToken("1,000.5"); }, {}, {}, 1000.5f, 1000.5},
        {"string with exponent", [] { return JToken(" 1e3 "); }, {}, {}, 1000.0f, 1000.0},
        {"string beyond float", [] { return JToken("1e40"); }, {}, {}, -1.0f, 1e40},
        {"string too small for a float", [] { return JToken("1e-50"); }, {}, {}, 0.0f, 1e-50},
        {"string not a number", [] { return JToken("1.2.3"); }, {}, {}, -1.0f, -1.0},
        {"bool", [] { return JToken(false); }, {}, {}, -1.0f, -1.0},
        {"missing", Missing, {}, {}, -1.0f, -1.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        JToken t = r.make();
        if (r.asFloat)
            EXPECT_EQ(t.AsFloat(), *r.asFloat);
        else
            EXPECT_THROW(t.AsFloat(), JInvalidTypeException);
        if (r.asDouble)
            EXPECT_EQ(t.AsDouble(), *r.asDouble);
        else
            EXPECT_THROW(t.AsDouble(), JInvalidTypeException);
        EXPECT_EQ(t.GetFloat(), r.asFloat);
        EXPECT_EQ(t.GetDouble(), r.asDouble);
        // No row holds a real -1, so this default cannot be confused with a converted value.
        EXPECT_EQ(t.OptFloat(-1), r.optFloat);
        EXPECT_EQ(t.OptDouble(-1), r.optDouble);
    }
    // Not-a-number has no integer: it reads as 0 rather than anything undefined.
    EXPECT_EQ(JToken(std::nanf("")).AsInt(), 0);
    // NaN differs from itself, so an equality check could not pass. The default is 0 to show that
    // the text was really parsed.
    EXPECT_TRUE(std::isnan(JToken("NaN").OptDouble(0)));
}

// ---- Bool and string reads
// ---------------------------------------------------------------------------------

TEST(JTokenReadTest, BoolReads) {
    // Each token is read with both defaults. Equal answers mean the token decided, as "TRUE" gives
    // true twice; different answers mean the default came through, as "yes" gives false and then
    // true.
    struct Row {
        const char* label;
        Maker make;
        std::optional<bool> asBool;
        bool optFalse;
        bool optTrue;
    };
    // The number 1 is not taken as true, not even by OptBool, and a string other than true or
    // false counts as no answer. Case and surrounding blanks are ignored.
    const Row rows[] = {
        {"true", [] { return JToken(true); }, true, true, true},
        {"false", [] { return JToken(false); }, false, false, false},
        {"string any case", [] { return JToken("TRUE"); }, {}, true, true},
        {"string with blanks", [] { return JToken(" false "); }, {}, false, false},
        {"other string", [] { return JToken("yes"); }, {}, false, true},
        {"number does not answer", [] { return JToken(1); }, {}, false, true},
        {"null", [] { return JToken(JNull()); }, {}, false, true},
        {"missing", Missing, {}, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        JToken t = r.make();
        if (r.asBool)
            EXPECT_EQ(t.AsBool(), *r.asBool);
        else
            EXPECT_THROW(t.AsBool(), JInvalidTypeException);
        EXPECT_EQ(t.GetBool(), r.asBool);
        EXPECT_EQ(t.OptBool(false), r.optFalse);
        EXPECT_EQ(t.OptBool(true), r.optTrue);
    }
}

// Covers the strict string reads and the text that OptString makes from other scalars. AsString
// and GetString refuse numbers and bools, whereas OptString formats them.
TEST(JTokenReadTest, StringReads) {
    struct Row {
        const char* label;
        Maker make;
        std::optional<std::string> asString;  // empty: fails
        // Differs from asString in one row: for a string node without text, AsString gives an
        // empty string but GetString gives an empty optional.
        std::optional<std::string> getString;
        // The result of OptString("d"); "d" is expected only where the node is null, missing or a
        // collection. A string without text still gives an empty string here, not the default.
        std::string optStringD;
        std::string optString;
    };
    // The number texts fix the format: up to 7 significant digits for float and 15 for double, no
    // trailing point, and a signed exponent of at least two digits. So 1e8f prints as 1E+08,
    // 0.00001 as 1E-05 and 1.0f as 1.
    const Row rows[] = {
        {"string", [] { return JToken("x"); }, "x", "x", "x", "x"},
        {"string without text",
         [] { return JToken(JValue(static_cast<const char*>(nullptr))); },
         "",
         {},
         "",
         ""},
        {"bool true", [] { return JToken(true); }, {}, {}, "True", "True"},
        {"bool false", [] { return JToken(false); }, {}, {}, "False", "False"},
        {"int", [] { return JToken(-3); }, {}, {}, "-3", "-3"},
        {"long", [] { return JToken(int64_t{4294967301}); }, {}, {}, "4294967301", "4294967301"},
        {"float, 7 digits", [] { return JToken(3.14159265358979f); }, {}, {}, "3.141593", "3.141593"},
        {"float 0.1", [] { return JToken(0.1f); }, {}, {}, "0.1", "0.1"},
        {"float large", [] { return JToken(1e8f); }, {}, {}, "1E+08", "1E+08"},
        {"float one, no point", [] { return JToken(1.0f); }, {}, {}, "1", "1"},
        {"double, 15 digits",
         [] { return JToken(3.14159265358979); },
         {},
         {},
         "3.14159265358979",
         "3.14159265358979"},
        {"double small", [] { return JToken(0.00001); }, {}, {}, "1E-05", "1E-05"},
        {"null", [] { return JToken(JNull()); }, {}, {}, "d", ""},
        {"missing", Missing, {}, {}, "d", ""},
        {"object", [] { return JToken(JObject()); }, {}, {}, "d", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        JToken t = r.make();
        if (r.asString)
            EXPECT_EQ(t.AsString(), *r.asString);
        else
            EXPECT_THROW(t.AsString(), JInvalidTypeException);
        EXPECT_EQ(t.GetString(), r.getString);
        EXPECT_EQ(t.OptString("d"), r.optStringD);
        // Without an argument the default is an empty string, so this differs from the line above
        // just in the rows that expect "d".
        EXPECT_EQ(t.OptString(), r.optString);
    }
}

// ---- Collection and value reads
// ----------------------------------------------------------------------------

TEST(JTokenReadTest, CollectionReadsGiveTheNodeItselfOrTheDefault) {
    // The rows refer to these same nodes, so the checks below can compare node identity and not
    // merely equal content.
    JObject obj;
    JArray arr;
    // The defaults have nodes of their own, separate from those in the rows, so a returned node
    // shows which side it came from.
    JObject defObj{{"def", 1}};
    JArray defArr{1};
    struct Row {
        const char* label;
        JToken token;
        bool isObject;
        bool isArray;
    };
    const Row rows[] = {
        {"object", obj, true, false},         {"array", arr, false, true},
        {"int", JToken(1), false, false},     {"null", JNull(), false, false},
        {"missing", Missing(), false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        const JToken& t = r.token;
        // On the wrong kind the Get reads return a null reference, where the As reads would throw.
        EXPECT_EQ(t.GetObject() == nullptr, !r.isObject);
        EXPECT_EQ(t.GetArray() == nullptr, !r.isArray);
        EXPECT_EQ(t.GetCollection() == nullptr, !r.isObject && !r.isArray);
        EXPECT_EQ(t.OptObject(defObj).node(), r.isObject ? t.node() : defObj.node());
        EXPECT_EQ(t.OptArray(defArr).node(), r.isArray ? t.node() : defArr.node());
        // A null default is handed back as it is; no empty object is made in its place.
        EXPECT_TRUE(t.OptObject(nullptr) == nullptr || r.isObject);
        // The shortcuts make a new empty collection, never a shared one.
        JObject o = t.OptObject();
        JArray a = t.OptArray();
        JCollection c = t.OptCollection();
        // On a matching kind the shortcut returns the token's own node, so changes made through
        // the result reach the original. Otherwise the node must be a different one.
        EXPECT_EQ(o.node() == t.node(), r.isObject);
        EXPECT_EQ(a.node() == t.node(), r.isArray);
        EXPECT_EQ(c.node() == t.node(), r.isObject || r.isArray);
        if (!r.isObject) {
            EXPECT_EQ(o.Count(), 0);
        }
        if (!r.isObject && !r.isArray) {
            // When the kind does not match, the collection made by default is an array, not an
            // object.
            EXPECT_TRUE(c.IsArray());
        }
        if (r.isObject) {
            EXPECT_EQ(t.AsObject().node(), t.node());
        }
        if (r.isArray) {
            EXPECT_EQ(t.AsArray().node(), t.node());
        }
    }
    // Both results live until the end of the whole expression, so their nodes cannot share an
    // address by reuse. Different nodes therefore prove that a new object is made for each call.
    EXPECT_NE(JToken(1).OptObject().node(), JToken(1).OptObject().node());
}

// The value reads return the scalar without conversion, so the expected values spell out the
// stored type, such as int32_t against int64_t.
TEST(JTokenReadTest, ValueReadsGiveTheStoredScalar) {
    EXPECT_EQ(JToken(5).GetValue(), JScalar(int32_t{5}));
    EXPECT_EQ(JToken(int64_t{5}).AsValue(), JScalar(int64_t{5}));
    EXPECT_EQ(JToken(1.5f).OptValue(JScalar()), JScalar(1.5f));
    EXPECT_EQ(JToken(1.5).GetValue(), JScalar(1.5));
    EXPECT_EQ(JToken(true).AsValue(), JScalar(true));
    EXPECT_EQ(JToken("s").AsValue(), JScalar(std::string("s")));
    // Null is where the families part: GetValue returns the empty scalar, while AsValue on the
    // next line throws.
    EXPECT_EQ(JNull().GetValue(), JScalar());
    EXPECT_THROW(JNull().AsValue(), JInvalidTypeException);
    EXPECT_EQ(JObject().OptValue(JScalar(7)), JScalar(7));
    EXPECT_EQ(JValue(3).Value(), JScalar(3));
}

// The numbers matter, since the enum reads below turn an integer straight into one of these
// values.
enum class Colour { None = 0, Blue = 1, Green = 2, Orange = 3 };

// Enum reads inherit the integer rules: "2" is parsed by OptEnum but refused by AsEnum, and text
// that is no number gives the default.
TEST(JTokenReadTest, EnumReadsGoThroughTheIntReads) {
    EXPECT_EQ(JToken(3).AsEnum<Colour>(), Colour::Orange);
    EXPECT_EQ(JToken("2").OptEnum(Colour::Blue), Colour::Green);
    EXPECT_EQ(JToken("x").OptEnum(Colour::Blue), Colour::Blue);
    EXPECT_EQ(Missing().OptEnum(Colour::Blue), Colour::Blue);
    EXPECT_THROW(JToken("2").AsEnum<Colour>(), JInvalidTypeException);
}

// ---- Conversions
// -------------------------------------------------------------------------------------------

TEST(JTokenReadTest, ConversionsIntoNodesMakeTheMatchingClass) {
    // A typed pointer, so the conversion chosen is the one for text rather than one for a bare
    // nullptr.
    const char* noText = nullptr;
    struct Row {
        const char* label;
        JToken token;
        // The lambdas below are generic, which makes the token's type dependent; that is why their
        // calls need the template keyword before Is.
        std::function<bool(const JToken&)> is;
    };
    // The C++ type picks the node class, not the size of the value: 5 gives JInt while int64_t 5
    // and 5LL both give JLong. A null text and the empty optionals become null nodes.
    const Row rows[] = {
        {"text", JToken("x"), [](auto& t) { return t.template Is<JString>(); }},
        {"std::string", JToken(std::string("x")), [](auto& t) { return t.template Is<JString>(); }},
        {"null text", JToken(noText), [](auto& t) { return t.template Is<JNull>(); }},
        {"empty optional text", JToken(std::optional<std::string>()), [](auto& t) { return t.IsNull(); }},
        {"bool", JToken(true), [](auto& t) { return t.template Is<JBool>(); }},
        {"int", JToken(5), [](auto& t) { return t.template Is<JInt>(); }},
        {"int64", JToken(int64_t{5}), [](auto& t) { return t.template Is<JLong>(); }},
        {"long long", JToken(5LL), [](auto& t) { return t.template Is<JLong>(); }},
        {"float", JToken(1.5f), [](auto& t) { return t.template Is<JFloat>(); }},
        {"double", JToken(1.5), [](auto& t) { return t.template Is<JDouble>(); }},
        {"optional int", JToken(std::optional<int32_t>(3)), [](auto& t) { return t.template Is<JInt>(); }},
        {"empty optional int", JToken(std::optional<int32_t>()), [](auto& t) { return t.IsNull(); }},
        {"empty optional bool", JToken(std::optional<bool>()), [](auto& t) { return t.IsNull(); }},
        {"optional double", JToken(std::optional<double>(2.0)),
         [](auto& t) { return t.template Is<JDouble>(); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_TRUE(r.is(r.token));
    }
    // The JValue conversion keeps a null text as a string without text.
    JValue v = noText;
    // The same null pointer gave a JNull when converted to JToken above. Through JValue it stays a
    // valid String node, and the lack of text shows only in GetString and in the printed null.
    EXPECT_TRUE(v.IsString());
    EXPECT_TRUE(v.IsValid());
    EXPECT_EQ(v.GetString(), std::nullopt);
    EXPECT_EQ(v.OptString(), "");
    EXPECT_EQ((JObject{{"s", v}}.ToString()), R"({"s":null})");
}

// A cast follows the As rules: 2.9 is cut to 2, an int widens to int64_t, and a missing node
// throws instead of giving 0.
TEST(JTokenReadTest, ConversionsOutOfNodesAreTheStrictReads) {
    EXPECT_EQ(static_cast<int>(JToken(2.9)), 2);
    EXPECT_EQ(static_cast<int64_t>(JToken(7)), 7);
    EXPECT_EQ(static_cast<double>(JToken(1.5f)), 1.5);
    EXPECT_EQ(static_cast<std::string>(JToken("x")), "x");
    // The outer cast to void discards the result, so the compiler does not warn about an unused
    // value.
    EXPECT_THROW(static_cast<void>(static_cast<int>(Missing())), JInvalidTypeException);
}

TEST(JTokenReadTest, KindTests) {
    struct Row {
        JToken token;
        JType type;
        // False for None and for Null alike; empty collections still count as valid.
        bool valid;
        // True for the scalar kinds Bool, Number and String, and false for collections, None and
        // Null.
        bool value;
    };
    const Row rows[] = {
        {Missing(), JType::None, false, false},   {JNull(), JType::Null, false, false},
        {JToken(true), JType::Bool, true, true},  {JToken(1), JType::Number, true, true},
        {JToken(1.0), JType::Number, true, true}, {JToken("s"), JType::String, true, true},
        {JObject(), JType::Object, true, false},  {JArray(), JType::Array, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(JTypeName(r.type));
        EXPECT_EQ(r.token.Type(), r.type);
        EXPECT_TRUE(r.token.Is(r.type));
        EXPECT_EQ(r.token.IsValid(), r.valid);
        EXPECT_EQ(r.token.IsValue(), r.value);
        // Each test must be true for its own kind and false in all the other rows, so None and
        // Null are never mixed up.
        EXPECT_EQ(r.token.IsNone(), r.type == JType::None);
        EXPECT_EQ(r.token.IsNull(), r.type == JType::Null);
        EXPECT_EQ(r.token.IsObject(), r.type == JType::Object);
        EXPECT_EQ(r.token.IsArray(), r.type == JType::Array);
        EXPECT_EQ(r.token.IsNumber(), r.type == JType::Number);
        EXPECT_EQ(r.token.IsString(), r.type == JType::String);
        EXPECT_EQ(r.token.IsBool(), r.type == JType::Bool);
    }
    // An absent reference is a caller's bug, not a node.
    JToken absent;
    // A default-constructed token refers to no node at all, unlike Missing(), which refers to a
    // node of kind None.
    EXPECT_TRUE(absent == nullptr);
    EXPECT_THROW(absent.IsNone(), std::logic_error);
    // Even an Opt read throws here: its default covers nodes that cannot answer, not a reference
    // without a node.
    EXPECT_THROW(absent.OptInt(1), std::logic_error);
}

}  // namespace
