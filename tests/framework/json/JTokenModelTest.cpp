// Equality and hashing, deep copies, Create, and the list operations of JArray.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <unordered_set>

#include "framework/json/FastIntToString.h"
#include "framework/json/JToken.h"

using namespace Tessel::Data::Json;

namespace {

TEST(JTokenModelTest, EqualityIsByClassAndValueForScalarsAndByIdentityForCollections) {
    JObject same = JObject::Parse(R"({"a":1})");
    struct Row {
        const char* label;
        JToken a;
        JToken b;
        bool equal;
    };
    // The numeric class is part of the value, so 1 as int, long and float are three different
    // tokens. The collection rows build equal texts on separate nodes, which differ, and only the
    // row that passes the same object twice is equal. Absent means no node, which is neither null
    // nor None.
    const Row rows[] = {
        {"int and int", JToken(1), JToken(1), true},
        {"int and long", JToken(1), JToken(int64_t{1}), false},
        {"int and float", JToken(1), JToken(1.0f), false},
        {"float and double", JToken(1.0f), JToken(1.0), false},
        {"float zero and minus zero", JToken(0.0f), JToken(-0.0f), true},
        {"double not-a-number", JToken(std::nan("")), JToken(std::nan("")), false},
        {"strings", JToken("a"), JToken("a"), true},
        {"strings by case", JToken("a"), JToken("A"), false},
        {"strings without text", JToken(JValue(static_cast<const char*>(nullptr))),
         JToken(JValue(static_cast<const char*>(nullptr))), true},
        {"bools", JToken(true), JToken(true), true},
        {"bool and int", JToken(true), JToken(1), false},
        {"nulls", JNull(), JNull(), true},
        {"nones of other names", JObject()["a"], JObject()["b"], true},
        {"null and none", JNull(), JObject()["a"], false},
        {"objects with the same members", JObject::Parse(R"({"a":1})"), JObject::Parse(R"({"a":1})"), false},
        {"one object", same, same, true},
        {"empty arrays", JArray(), JArray(), false},
        {"absent and absent", JToken(), JToken(), true},
        {"absent and none", JToken(), JObject()["a"], false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(r.a == r.b, r.equal);
        // Both directions are compared because each operand's class could decide the result.
        EXPECT_EQ(r.b == r.a, r.equal);
        EXPECT_EQ(r.a != r.b, !r.equal);
        if (r.equal) {
            // Hash containers rely on equal tokens having equal hashes. Unequal tokens may
            // collide, so their hashes are not compared.
            EXPECT_EQ(r.a.GetHashCode(), r.b.GetHashCode());
        }
    }
    EXPECT_FALSE(JObject()["a"] == nullptr);
    EXPECT_TRUE(JToken() == nullptr);
    EXPECT_FALSE(JNull() == nullptr);
}

TEST(JTokenModelTest, TokensWorkAsHashKeys) {
    std::unordered_set<JToken> set{JToken(1), JToken("a"), JToken(0.0f)};
    EXPECT_EQ(set.count(JToken(1)), 1u);
    EXPECT_EQ(set.count(JToken(int64_t{1})), 0u);
    // Zero and minus zero differ in their bits but compare equal, so a hash taken from the raw
    // bits would miss this lookup.
    EXPECT_EQ(set.count(JToken(-0.0f)), 1u);
    EXPECT_EQ(set.count(JToken("b")), 0u);
}

TEST(JTokenModelTest, ArraySearchesUseNodeEquality) {
    JArray ints{5, 6};
    JArray longs{int64_t{5}};
    EXPECT_TRUE(ints.Contains(5));
    // The literal 5 turns into an int token, which never equals the long 5 in the array.
    EXPECT_FALSE(longs.Contains(5));
    EXPECT_EQ(ints.IndexOf(6), 1);
    EXPECT_EQ(ints.IndexOf(7), -1);
    EXPECT_TRUE(ints.Remove(5));
    EXPECT_FALSE(ints.Remove(5));
    EXPECT_EQ(ints.ToString(), "[6]");
    JObject o;
    JArray withObject{o};
    // Storing an object keeps its node, so it is found by identity, while another empty object is
    // not.
    EXPECT_TRUE(withObject.Contains(o));
    EXPECT_FALSE(withObject.Contains(JObject()));
}

TEST(JTokenModelTest, CopyIsDeepAndDropsTheTopName) {
    JObject doc = JObject::Parse(R"({"a":{"list":[1,{"x":"y"}]},"n":null,"f":1.5})");
    JObject copy = doc.Copy();
    EXPECT_EQ(copy.ToString(), doc.ToString());
    EXPECT_NE(copy.node(), doc.node());
    EXPECT_NE(copy["a"].node(), doc["a"].node());
    // The change is made below an object, an array and another object, so the original text stays
    // "y" only if the copy shares no container at any level.
    copy["a"]["list"][1]["x"] = "changed";
    EXPECT_EQ(doc.Get("a.list.1.x").AsString(), "y");
    EXPECT_EQ(copy["a"].Name(), "a");  // members get their names back
    JToken member = doc["f"].Copy();
    EXPECT_TRUE(member.Is<JFloat>());
    EXPECT_EQ(member.Name(), std::nullopt);
    JToken none = doc["missing"].Copy();
    EXPECT_TRUE(none.IsNone());
    EXPECT_EQ(none.Name(), std::nullopt);  // a copied none loses the missing name
    EXPECT_TRUE(doc["n"].Copy().IsNull());
    // A string token without text is still a string, and copying must not turn it into a null
    // token or an empty text.
    JToken noText = JValue(static_cast<const char*>(nullptr));
    EXPECT_EQ(noText.Copy().GetString(), std::nullopt);
    EXPECT_TRUE(noText.Copy().IsString());
}

TEST(JTokenModelTest, CreateConvertsDynamicValues) {
    EXPECT_TRUE(JToken::Create(JScalar()).IsNull());
    EXPECT_TRUE(JToken::Create(JScalar(int64_t{3})).Is<JLong>());
    EXPECT_TRUE(JToken::Create(std::any()).IsNull());
    EXPECT_TRUE(JToken::Create(std::any(2.5f)).Is<JFloat>());
    EXPECT_TRUE(JToken::Create(std::any(std::string("s"))).Is<JString>());
    JObject o;
    // A value that already is a token comes back on the same node, not as a copy.
    EXPECT_EQ(JToken::Create(std::any(o)).node(), o.node());
    JToken nested =
        JToken::Create(std::any(std::vector<std::any>{1, std::string("a"), std::vector<std::any>{true}}));
    EXPECT_EQ(nested.ToString(), R"([1,"a",[true]])");
    EXPECT_EQ(JToken::Create(std::vector<std::vector<int>>{{1, 2}, {3}}).ToString(), "[[1,2],[3]]");
    try {
        // Create returning normally reaches ADD_FAILURE, so a silent conversion of the unsigned
        // value cannot pass.
        JToken::Create(std::any(3u));
        ADD_FAILURE() << "an unsigned value has no node";
    } catch (const JInvalidTypeException& e) {
        EXPECT_STREQ(e.what(), "Can not cast from unsigned int to Tessel::Data::Json::JToken!");
    }
}

TEST(JTokenModelTest, ArrayListOperations) {
    JArray a;
    a.AddRange(std::vector<int>{1, 2, 3});
    // Inserting at 0 gives [0,1,2,3], and inserting at 4, which equals the count, appends.
    a.Insert(0, 0);
    a.Insert(4, 4);
    EXPECT_EQ(a.ToString(), "[0,1,2,3,4]");
    // With five elements, Insert accepts 0 to 5, so 6 is the first index too high.
    EXPECT_THROW(a.Insert(6, 9), JIndexOutOfRangeException);
    EXPECT_THROW(a.Insert(-1, 9), JIndexOutOfRangeException);
    a.RemoveAt(0);
    // Four elements remain, and RemoveAt needs an existing one: unlike Insert, it refuses an index
    // equal to the count.
    EXPECT_THROW(a.RemoveAt(4), JIndexOutOfRangeException);
    EXPECT_EQ(a.First().AsInt(), 1);
    EXPECT_EQ(a.Last().AsInt(), 4);
    EXPECT_FALSE(a.IsReadOnly());

    std::vector<JToken> out(6);
    // Elements 1 to 4 land in slots 1 to 4 of six, which leaves slots 0 and 5 without a node.
    a.CopyTo(out, 1);
    EXPECT_TRUE(out[0] == nullptr);
    EXPECT_EQ(out[4].AsInt(), 4);
    // Four elements from slot 3 would need seven slots, and the target has six. The error is the
    // standard range exception, not the JSON index one.
    EXPECT_THROW(a.CopyTo(out, 3), std::out_of_range);

    EXPECT_EQ(a.ToList<int>([](const JToken& t) { return t.AsInt() * 10; }),
              (std::vector<int>{10, 20, 30, 40}));
    // Without a converter the two differ: ToList gives an empty list, while ToArray gives one
    // default value per element, here four zeros.
    EXPECT_TRUE(a.ToList<int>().empty());
    EXPECT_EQ(a.ToArray<int>(), (std::vector<int>(4, 0)));
    EXPECT_EQ(a.ToArray<std::string>([](const JToken& t) { return t.OptString(); }),
              (std::vector<std::string>{"1", "2", "3", "4"}));

    a.Clear();
    // First and Last on an empty array return a token without a node and do not throw.
    EXPECT_TRUE(a.First() == nullptr);
    EXPECT_TRUE(a.Last() == nullptr);
    EXPECT_EQ(JArray(std::vector<std::string>{"x", "y"}).ToString(), R"(["x","y"])");
}

struct Reward : IToJson {
    int itemId;
    int amount;
    Reward(int i, int a) : itemId(i), amount(a) {}
    // Builds a new object on each call, and JArray::From uses it for records when no converter is
    // given.
    JObject ToJson() const override { return JObject{{"itemId", itemId}, {"amount", amount}}; }
};

TEST(JTokenModelTest, FromBuildsArraysOfRecords) {
    std::vector<Reward> rewards{{8, 100}, {0, 2}};
    EXPECT_EQ(JArray::From(rewards).ToString(), R"([{"itemId":8,"amount":100},{"itemId":0,"amount":2}])");
    EXPECT_EQ(JArray::From(rewards, [](const Reward& r) { return r.amount; }).ToString(), "[100,2]");
    JObject o;
    // An object is its own JSON form, so ToJson hands back the same node.
    EXPECT_EQ(o.ToJson().node(), o.node());
}

TEST(JTokenModelTest, FastIntToStringMatchesPlainDecimal) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    // It is also the one value whose sign cannot be flipped within int.
    for (int v : {-101, -100, -7, 0, 42, 100, 101, 2147483647, -2147483647 - 1})
        EXPECT_EQ(FastIntToString::ToStringFast(v), std::to_string(v)) << v;
}

}  // namespace
