// JSON text: number classification, printing of numbers and strings, the compact and tab-indented forms,
// parse errors with their texts, comments and single quotes, big numbers, merging, and the writer's checks.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "framework/json/JToken.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

using namespace Tessel::Data::Json;

namespace {

// Feeds literal JSON texts and hand-built trees to the parser, the printers, Merge and JsonWriter,
// and compares the results with exact strings. The larger tests keep their cases in a table of
// rows and run one loop over it, with SCOPED_TRACE often naming the row that failed. ErrorOf turns
// a JsonException into its message so that wording can be compared, while an exception of an
// unrelated type passes through it and fails the test. ClassOf turns the class of a node into a
// name, which lets a table state the class it expects as text.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const JsonException& e) {
        return e.what();
    }
    // Reached when f throws nothing. No row expects this text, so a missing exception shows up as
    // a plain mismatch.
    return "no exception";
}

// The first matching check decides. A token that matches none of them, such as an object, gives
// "other", which no test here expects.
const char* ClassOf(const JToken& t) {
    if (t.Is<JInt>()) return "JInt";
    if (t.Is<JLong>()) return "JLong";
    if (t.Is<JFloat>()) return "JFloat";
    if (t.Is<JDouble>()) return "JDouble";
    if (t.Is<JString>()) return "JString";
    if (t.Is<JBool>()) return "JBool";
    if (t.Is<JNull>()) return "JNull";
    return "other";
}

// ---- Numbers
// -----------------------------------------------------------------------------------------------

TEST(JsonTextTest, NumbersAreClassifiedOnReadingAndPrintedBack) {
    struct Row {
        const char* text;
        const char* cls;
        const char* printed;
    };
    // The integer rows sit on the borders: 2147483647 is the largest 32-bit value, so 2147483648
    // becomes a JLong, and 9223372036854775807 is the last value a JLong holds. A number with a
    // point or an exponent becomes a JFloat, printed with at most seven significant digits, so
    // 123456789.0 gives 1.234568E+08. 1e39 is above the float maximum of about 3.4e38 and becomes
    // a JDouble.
    const Row rows[] = {
        {"1", "JInt", "1"},
        {"-2147483648", "JInt", "-2147483648"},
        {"2147483648", "JLong", "2147483648"},
        {"9223372036854775807", "JLong", "9223372036854775807"},
        {"-9223372036854775808", "JLong", "-9223372036854775808"},
        {"18446744073709551616", "JInt", "0"},  // beyond every integer
        {"-9223372036854775809", "JInt", "0"},
        {"2.5", "JFloat", "2.5"},
        {"1e3", "JFloat", "1000.0"},
        {"1E3", "JFloat", "1000.0"},
        {"-1.5e-2", "JFloat", "-0.015"},
        {"0.1", "JFloat", "0.1"},
        {"3.14159265358979", "JFloat", "3.141593"},
        {"100000000.0", "JFloat", "1E+08"},
        {"123456789.0", "JFloat", "1.234568E+08"},
        {"1e-5", "JFloat", "1E-05"},
        {"-0.0", "JFloat", "-0.0"},
        {"1e-50", "JFloat", "0.0"},  // too small for a float reads as zero
        {"1e39", "JDouble", "1E+39"},
        {"-2.5e300", "JDouble", "-2.5E+300"},
        {"1e400", "JInt", "0"},  // beyond the double range
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        // The number is read and printed inside an array because a lone scalar prints as plain
        // text by other rules: a float of 1 gives "1" alone but "1.0" in an array.
        JArray a = JArray::Parse(std::string("[") + r.text + "]");
        // Stops the test here if the parse gave nothing, since the next lines index into the
        // array.
        ASSERT_FALSE(a == nullptr);
        // Both sides are C strings, so the characters have to be compared; EXPECT_EQ would compare
        // the pointers.
        EXPECT_STREQ(ClassOf(a[0]), r.cls);
        EXPECT_EQ(a.ToString(), std::string("[") + r.printed + "]");
    }
}

// Covers both ends of the range from 2^63 to 2^64 - 1, which throws. The neighbours behave
// differently: 2^63 - 1 reads as a JLong, and 2^64 reads as a JInt of 0, as the table above shows.
TEST(JsonTextTest, IntegersBetweenTwoToThe63And64FailTheParse) {
    for (const char* text : {"[9223372036854775808]", "[18446744073709551615]"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(JToken::Parse(text), JInvalidTypeException);
        JArray def{0};
        // Comparing nodes rather than texts proves that the caller's own default comes back, not
        // an equal copy. OptParse also has to swallow the exception that Parse throws for the same
        // text.
        EXPECT_EQ(JArray::OptParse(text, def).node(), def.node());
    }
}

TEST(JsonTextTest, ADocumentOfEachNumberKindReadsAndPrintsAsWritten) {
    // The member d is written as 1e3 but printed as 1000.0, so the spelling of a number is not
    // kept, only its value and class.
    JObject doc = JObject::Parse(R"({"a":1,"b":2.5,"c":4294967296,"d":1e3,"e":"x"})");
    EXPECT_STREQ(ClassOf(doc["a"]), "JInt");
    EXPECT_STREQ(ClassOf(doc["b"]), "JFloat");
    EXPECT_STREQ(ClassOf(doc["c"]), "JLong");
    EXPECT_STREQ(ClassOf(doc["d"]), "JFloat");
    EXPECT_EQ(doc["d"].AsFloat(), 1000.0f);
    EXPECT_STREQ(ClassOf(doc["e"]), "JString");
    EXPECT_EQ(doc.ToString(), R"({"a":1,"b":2.5,"c":4294967296,"d":1000.0,"e":"x"})");
}

TEST(JsonTextTest, FloatingNodesPrintWithAPointOrAnExponent) {
    struct Row {
        JToken token;
        const char* printed;
    };
    // Floats switch to an exponent from 1E+08 and doubles from 1E+15, so 123456789012345.0 with
    // its fifteen digits still prints in full. A double shows up to fifteen significant digits, as
    // 1.0 / 3 does. Whole values keep ".0", which makes them read back as floating nodes and not
    // as integers.
    const Row rows[] = {
        {JToken(1.0f), "1.0"},
        {JToken(0.5f), "0.5"},
        {JToken(1e10f), "1E+10"},
        {JToken(100000000.0f), "1E+08"},
        {JToken(1e-5f), "1E-05"},
        {JToken(-3.0f), "-3.0"},
        {JToken(1.0), "1.0"},
        {JToken(1e15), "1E+15"},
        {JToken(123456789012345.0), "123456789012345.0"},
        {JToken(0.1), "0.1"},
        {JToken(1.0 / 3), "0.333333333333333"},
    };
    for (const auto& r : rows) EXPECT_EQ(JArray{r.token}.ToString(), std::string("[") + r.printed + "]");
    // Not-a-number and infinities have no JSON form; the text stays readable.
    JArray odd{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    // Parsing the printed text first proves that it is valid JSON; both values come back as null.
    EXPECT_EQ(JArray::Parse(odd.ToString()).ToString(), "[null,null]");
}

// ---- Strings
// -----------------------------------------------------------------------------------------------

TEST(JsonTextTest, StringsEscapeEveryUnitOutsidePrintableAscii) {
    struct Row {
        const char* text;
        const char* printed;
    };
    // Escapes are written per UTF-16 unit with upper-case hex digits. The four bytes F0 9F 98 80
    // are U+1F600: less 0x10000 that leaves 0xF600, whose upper ten bits 0x3D give D83D and whose
    // lower ten bits 0x200 give DE00. The slash and the single quote stay as they are, while 0x7F
    // is escaped although it is an ASCII character.
    const Row rows[] = {
        {"abc", R"("abc")"},
        {"a/b", R"("a/b")"},
        {"tab\there", R"("tab\there")"},
        {"\b\f\n\r", R"("\b\f\n\r")"},
        {"say \"hi\" \\o/", R"("say \"hi\" \\o/")"},
        {"\x01\x1f", R"("\u0001\u001F")"},
        {"\x7f", R"("\u007F")"},
        {"\xC3\xA9", R"("\u00E9")"},                        // é
        {"\xE4\xB8\xAD\xE6\x96\x87", R"("\u4E2D\u6587")"},  // 中文
        {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},          // one character beyond the first plane
        {"'", R"("'")"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.printed);
        EXPECT_EQ(JArray{r.text}.ToString(), std::string("[") + r.printed + "]");
        // And the text reads back to the same UTF-8.
        EXPECT_EQ(JArray::Parse(std::string("[") + r.printed + "]")[0].AsString(), r.text);
    }
    // Member names follow the same rules.
    EXPECT_EQ((JObject{{"\xE4\xB8\xAD/", 1}}.ToString()), R"({"\u4E2D/":1})");
    // Lower-case escapes read too; a lone surrogate survives a round trip.
    EXPECT_EQ(JArray::Parse(R"(["\u00e9"])")[0].AsString(), "\xC3\xA9");
    // D800 is the first half of a pair and is followed here by an ordinary letter. The reader must
    // neither reject it nor swallow the x, and the printer must give back the same escape.
    EXPECT_EQ(JArray::Parse(R"(["\uD800x"])").ToString(), R"(["\uD800x"])");
}

// ---- Forms of output
// ---------------------------------------------------------------------------------------

TEST(JsonTextTest, TheIndentedFormUsesTabsAndLineFeeds) {
    struct Row {
        const char* compact;
        const char* pretty;
    };
    // An empty container still puts its closing bracket on a new line, at the indent of the line
    // that opened it: the nested {} at depth one closes after one tab. A colon is followed by one
    // space, and no line feed ends the text.
    const Row rows[] = {
        {R"({"a":1,"b":[1,2]})", "{\n\t\"a\": 1,\n\t\"b\": [\n\t\t1,\n\t\t2\n\t]\n}"},
        {"{}", "{\n}"},
        {"[]", "[\n]"},
        {R"({"o":{},"l":[{"x":null}]})",
         "{\n\t\"o\": {\n\t},\n\t\"l\": [\n\t\t{\n\t\t\t\"x\": null\n\t\t}\n\t]\n}"},
        {R"([[1],"s"])", "[\n\t[\n\t\t1\n\t],\n\t\"s\"\n]"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.compact);
        JToken t = JToken::Parse(r.compact);
        EXPECT_EQ(t.ToString(), r.compact);
        EXPECT_EQ(t.ToFormatString(), r.pretty);
        // Reading the indented form gives the compact text again, so the added white space changes
        // nothing in the tree.
        EXPECT_EQ(JToken::Parse(r.pretty).ToString(), r.compact);
    }
}

// The compact text is printed by a walk of its own; it must stay the writer's text, byte for byte.
TEST(JsonTextTest, TheCompactTextIsTheWritersTextAndNestedArraysKeepTheirElements) {
    const char* texts[] = {
        "[]",
        "{}",
        R"([[],[[]],{},[{}]])",
        R"([1,[2,[3,[4,5],6],7],[],8])",
        R"({"a":[1,2,{"b":[3,[4]],"c":[]}],"d":[[5],[6,7]],"e":9})",
        R"({"n":null,"t":true,"f":false,"i":-2147483648,"l":9223372036854775807,"x":2.5,"y":1E+20})",
        R"(["\u4E2D \"q\" \\ \b\f\n\r\t \u0001 \uD83D\uDE00 a/b"])",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        JToken doc = JToken::Parse(text);
        EXPECT_EQ(doc.ToString(), text);
        JsonWriter writer;
        // Sends the same tree through JsonWriter, the second route to the compact text. A change
        // to number or string printing in one route has to be made in the other as well.
        doc.Write(writer);
        EXPECT_EQ(writer.ToString(), text);
    }
    // Trees built by code: a member stored under another key, doubles, non-finite values.
    JObject shared{{"inner", 1}};
    // The value is fetched from under "inner" but must print under "k", so the printed name has to
    // come from the object that holds the value now.
    JObject built{{"k", shared["inner"]},
                  {"d", JToken(1.0 / 3)},
                  {"big", JToken(1e300)},
                  {"nan", JToken(std::numeric_limits<double>::quiet_NaN())},
                  {"inf", JToken(-std::numeric_limits<float>::infinity())},
                  {"arr", JArray{1.5f, "s", false}}};
    JsonWriter writer;
    built.Write(writer);
    // Compares the two routes with each other; the next check pins the literal text, which catches
    // a mistake that both of them share.
    EXPECT_EQ(built.ToString(), writer.ToString());
    EXPECT_EQ(built.ToString(),
              R"({"k":1,"d":0.333333333333333,"big":1E+300,"nan":null,"inf":null,"arr":[1.5,"s",false]})");
}

// Alone, a string has no quotes, true is spelled "True" and 1.0f loses its ".0", so ToString of a
// scalar is not in general JSON text. Put the value in an array or object to get its JSON form.
TEST(JsonTextTest, ScalarsPrintPlainTextAndCannotBeIndentedAlone) {
    EXPECT_EQ(JToken("x y").ToString(), "x y");
    EXPECT_EQ(JToken(true).ToString(), "True");
    EXPECT_EQ(JToken(2.5f).ToString(), "2.5");
    EXPECT_EQ(JToken(1.0f).ToString(), "1");
    EXPECT_EQ(JNull().ToString(), "null");
    // The last token is a lookup of a key that an empty object does not have. It fails with the
    // same message as the other scalars, which is also the writer's message for a lone value at
    // the root.
    for (JToken t : {JToken(1), JToken("s"), JToken(JNull()), JToken(JObject()["gone"])})
        EXPECT_EQ(ErrorOf([&] { t.ToFormatString(); }), "Can't add a value here");
}

// ---- Parsing
// -----------------------------------------------------------------------------------------------

TEST(JsonTextTest, MalformedTextFailsWithTheReadersMessage) {
    // Expected wherever the text ends before its value is complete, be it in a container, a
    // string, a word, a comment or a number.
    const std::string cut = "Input doesn't evaluate to proper JSON text";
    struct Row {
        std::string text;
        std::string message;
    };
    // After the cut texts come tokens that are well formed but misplaced, then characters that
    // cannot continue or start a token. A number is reported by its kind: in [01] the 0 ends the
    // first number and the 1 starts a second, hence 'Number'. A control character is shown as an
    // escape, and a character of several bytes is shown whole.
    const Row rows[] = {
        {"{", cut},
        {"[1,", cut},
        {"\"abc", cut},
        {"{\"a\":", cut},
        {"tru", cut},
        {"[1] /* open", cut},
        {"[-", cut},
        {"[1 2]", "Invalid token 'Number' in input string"},
        {"[1,]", "Invalid token ']' in input string"},
        {"{\"a\" 1}", "Invalid token 'Number' in input string"},
        {"{\"a\":1,}", "Invalid token '}' in input string"},
        {"{,}", "Invalid token ',' in input string"},
        {"}", "Invalid token '}' in input string"},
        {"{1:2}", "Invalid token 'Number' in input string"},
        {"[\"a\":1]", "Invalid token ':' in input string"},
        {"{\"a\":1]", "Invalid token ']' in input string"},
        {"[01]", "Invalid token 'Number' in input string"},
        {"{} {}", "Invalid token '{' in input string"},
        {"[1] true", "Invalid token 'true' in input string"},
        {"[x]", "Invalid character 'x' in input string"},
        {"[tx]", "Invalid character 'x' in input string"},
        {"{} x", "Invalid character 'x' in input string"},
        {"[\"\\q\"]", "Invalid character 'q' in input string"},
        {"[\"\\u12G4\"]", "Invalid character 'G' in input string"},
        {"[1.]", "Invalid character ']' in input string"},
        {"[-a]", "Invalid character 'a' in input string"},
        {"/x", "Invalid character 'x' in input string"},
        {"[\x01]", "Invalid character '\\u0001' in input string"},
        {"[\xC3\xA9]", "Invalid character '\xC3\xA9' in input string"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(ErrorOf([&] { JToken::Parse(r.text); }), r.message);
        JObject def{{"def", true}};
        // The same malformed text must give back the caller's own default node, without an
        // exception.
        EXPECT_EQ(JObject::OptParse(r.text, def).node(), def.node());
    }
}

TEST(JsonTextTest, NestingIsLimitedSoHostileTextCannotExhaustTheStack) {
    // Taken from the reader so that both texts stay exactly at the border: limit brackets must
    // pass and one more must fail.
    const int limit = JsonReader::kMaxDepth;
    std::string ok = std::string(limit, '[') + std::string(limit, ']');
    EXPECT_NO_THROW(JToken::Parse(ok));
    std::string deep = std::string(limit + 1, '[') + std::string(limit + 1, ']');
    // The message spells the limit out as 1000, so a message built from a changed kMaxDepth would
    // no longer match.
    EXPECT_EQ(ErrorOf([&] { JToken::Parse(deep); }), "Input nests deeper than 1000 levels");
}

TEST(JsonTextTest, EmptyTextHasNoRoot) {
    for (const char* text : {"", "  \n\t", "// only a comment", "/* a */ // b\n"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(JToken::Parse(text) == nullptr);
        JToken def = JToken(1);
        EXPECT_TRUE(JToken::OptParse(text, def) == nullptr);  // the absent result, not the default
        JObject defObj;
        // Here the typed parse does return the default, unlike JToken::OptParse above, because an
        // absent root is not an object.
        EXPECT_EQ(JObject::OptParse(text, defObj).node(), defObj.node());
        // Without a default argument the result is an object rather than absent, so a caller can
        // use it without a null check.
        EXPECT_TRUE(JObject::OptParse(text).IsObject());
        EXPECT_TRUE(JObject::Parse(text) == nullptr);
    }
}

TEST(JsonTextTest, TypedParsesGiveAbsentOrTheDefaultForAnotherRoot) {
    // The text is valid JSON with a root of another kind, which counts as absent and not as an
    // error, so Parse does not throw.
    EXPECT_TRUE(JObject::Parse("[1]") == nullptr);
    EXPECT_EQ(JObject::OptParse("[1]").Count(), 0);
    // An explicit nullptr replaces the empty object that the call without a default gives.
    EXPECT_TRUE(JObject::OptParse("[1]", nullptr) == nullptr);
    EXPECT_TRUE(JArray::Parse("{}") == nullptr);
    EXPECT_TRUE(JArray::OptParse("{}").IsArray());
    EXPECT_EQ(JArray::OptParse("[1,2]").Count(), 2);
    EXPECT_TRUE(JToken::Parse("5").Is<JInt>());
    EXPECT_TRUE(JToken::Parse(" null ").IsNull());
    EXPECT_EQ(JToken::Parse("'s'").AsString(), "s");
    // Malformed text does yield the default from JToken::OptParse, in contrast to empty text,
    // which yields an absent token.
    EXPECT_EQ(JToken::OptParse("{", JToken(7)).AsInt(), 7);
}

TEST(JsonTextTest, CommentsAndSingleQuotesAreAccepted) {
    // The text opens with the UTF-8 byte order mark, EF BB BF, which the reader has to skip before
    // the first token. Comments stand after a bracket, between members, inside an array and after
    // its end.
    const char* text =
        "\xEF\xBB\xBF{ // the level\n"
        "  'a' : 'say \"x\"', /* block\n comment */ \"b\": 'it\\'s',\n"
        "  'c': [1, /* inside */ 2] // last\n"
        "}";
    JObject doc = JObject::Parse(text);
    ASSERT_FALSE(doc == nullptr);
    EXPECT_EQ(doc["a"].AsString(), "say \"x\"");
    EXPECT_EQ(doc["b"].AsString(), "it's");
    // Comments are dropped and single-quoted strings come out in double quotes, so the inner
    // double quotes gain a backslash and the apostrophe loses its own.
    EXPECT_EQ(doc.ToString(), R"({"a":"say \"x\"","b":"it's","c":[1,2]})");
}

TEST(JsonTextTest, ARepeatedNameKeepsItsFirstPlaceAndTheLastValue) {
    JObject doc = JObject::Parse(R"({"a":1,"b":2,"a":3})");
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(doc.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(doc.ToString(), R"({"a":3,"b":2})");
}

// ---- Merging
// -----------------------------------------------------------------------------------------------

TEST(JsonTextTest, MergeJoinsObjectsByKeyAndArraysByIndex) {
    struct Row {
        const char* into;
        const char* other;
        const char* result;
    };
    // Objects merge member by member and arrays slot by slot: [9] into [1,2,3] replaces only slot
    // 0 and gives [9,2,3], while a longer array extends the target. Where the two kinds differ,
    // the incoming value replaces the old one whole, so {"0":2} over [1] is not taken as an index.
    // An incoming null also overwrites.
    const Row rows[] = {
        {R"({"a":{"x":1},"l":[1,2,3],"s":5})", R"({"a":{"y":2},"l":[9],"s":null})",
         R"({"a":{"x":1,"y":2},"l":[9,2,3],"s":null})"},
        {R"({"l":[1]})", R"({"l":[7,8,9]})", R"({"l":[7,8,9]})"},
        {R"({"l":[{"a":1},[1,2]]})", R"({"l":[{"b":2},[3]]})", R"({"l":[{"a":1,"b":2},[3,2]]})"},
        {R"({"a":{"x":1}})", R"({"a":5})", R"({"a":5})"},
        {R"({"a":5})", R"({"a":{"x":1}})", R"({"a":{"x":1}})"},
        {R"({"a":[1]})", R"({"a":{"0":2}})", R"({"a":{"0":2}})"},
        {R"({"keep":1})", R"({"new":[1]})", R"({"keep":1,"new":[1]})"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.other);
        JObject into = JObject::Parse(r.into);
        JObject other = JObject::Parse(r.other);
        JObject result = into.Merge(other);
        // Merge changes the target in place and returns that same node, not a new object.
        EXPECT_EQ(result.node(), into.node());
        EXPECT_EQ(into.ToString(), r.result);
    }
}

TEST(JsonTextTest, MergedMembersAreCopiesAndMergingWithItselfChangesNothing) {
    JObject into = JObject::Parse(R"({"a":1})");
    JObject other = JObject::Parse(R"({"b":{"c":1},"l":[{"d":1}]})");
    into.Merge(other);
    // Changes the source after the merge, at both an object member and an array element. A node
    // shared between the trees would make the 2 appear in the target.
    other["b"]["c"] = 2;
    other["l"][0]["d"] = 2;
    EXPECT_EQ(into.ToString(), R"({"a":1,"b":{"c":1},"l":[{"d":1}]})");
    into.Merge(into);
    EXPECT_EQ(into.ToString(), R"({"a":1,"b":{"c":1},"l":[{"d":1}]})");
    JArray arr{1, 2};
    // Merging by index leaves two elements; appending would have given four.
    EXPECT_EQ(arr.Merge(arr).ToString(), "[1,2]");
    // Merging a member of this object into this object reads a snapshot of it.
    JObject nested = JObject::Parse(R"({"x":{"x":{"v":1}}})");
    // The source {"x":{"v":1}} is also the node that the key x merges into. Its inner {"v":1} is
    // merged into that node, which gains v while it is being read, and the result is
    // {"x":{"v":1},"v":1}.
    nested.Merge(nested["x"].AsObject());
    EXPECT_EQ(nested.ToString(), R"({"x":{"x":{"v":1},"v":1}})");
}

// ---- Writer checks
// -----------------------------------------------------------------------------------------

TEST(JsonTextTest, TheWriterRefusesOutputThatIsNotJson) {
    using Steps = std::function<void(JsonWriter&)>;
    struct Row {
        const char* label;
        Steps steps;
        const char* message;
    };
    // Each row ends with the one call that should be refused; the calls before it only bring the
    // writer into the needed state. ErrorOf reports whichever call throws first, so the earlier
    // ones have to be valid.
    const Row rows[] = {
        {"a lone value", [](JsonWriter& w) { w.Write(1); }, "Can't add a value here"},
        {"a value without a name",
         [](JsonWriter& w) {
             w.WriteObjectStart();
             w.Write("x");
         },
         "Can't add a value here"},
        {"a name at the root", [](JsonWriter& w) { w.WritePropertyName("a"); }, "Can't add a property here"},
        {"a name in an array",
         [](JsonWriter& w) {
             w.WriteArrayStart();
             w.WritePropertyName("a");
         },
         "Can't add a property here"},
        {"two names",
         [](JsonWriter& w) {
             w.WriteObjectStart();
             w.WritePropertyName("a");
             w.WritePropertyName("b");
         },
         "Can't add a property here"},
        {"an array without a name",
         [](JsonWriter& w) {
             w.WriteObjectStart();
             // Opening a container where a name is due has a message of its own, different from
             // the one for a plain value in the same place.
             w.WriteArrayStart();
         },
         "Expected a property"},
        {"closing the wrong bracket",
         [](JsonWriter& w) {
             w.WriteArrayStart();
             w.WriteObjectEnd();
         },
         "Can't close an object here"},
        {"closing after a name",
         [](JsonWriter& w) {
             w.WriteObjectStart();
             w.WritePropertyName("a");
             // A name has been written and still waits for its value, so the object cannot close
             // yet.
             w.WriteObjectEnd();
         },
         "Can't close an object here"},
        {"closing an array in an object",
         [](JsonWriter& w) {
             w.WriteObjectStart();
             w.WriteArrayEnd();
         },
         "Can't close an array here"},
        {"a second root",
         [](JsonWriter& w) {
             w.WriteArrayStart();
             w.WriteArrayEnd();
             // The root was completed when the array closed, and a writer holds one root only.
             w.WriteObjectStart();
         },
         "A complete JSON symbol has already been written"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        // Each row gets a new writer, because the state left by one row would change which calls
        // the next may make.
        JsonWriter w;
        EXPECT_EQ(ErrorOf([&] { r.steps(w); }), r.message);
    }
    JsonWriter w;
    w.WriteObjectStart();
    w.WritePropertyName("n");
    // The cast matters: shifting a 32-bit int by 40 is undefined, while the 64-bit shift gives
    // 1099511627776.
    w.Write(int64_t{1} << 40);
    w.WritePropertyName("s");
    w.Write("v");
    w.WriteObjectEnd();
    EXPECT_EQ(w.ToString(), R"({"n":1099511627776,"s":"v"})");
}

}  // namespace
