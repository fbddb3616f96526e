// Members and elements by name and index, dotted paths, storing through slots, names carried on nodes.

#include <gtest/gtest.h>

#include <functional>

#include "framework/json/JToken.h"

using namespace Tessel::Data::Json;

namespace {

// A call that throws nothing yields "no exception", which then fails the comparison with the
// expected message. Exceptions of other types pass through and fail the test themselves.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const JsonException& e) {
        return e.what();
    }
    return "no exception";
}

TEST(JTokenAccessTest, AMissingMemberIsANoneNodeCarryingItsName) {
    JObject doc = JObject::Parse(R"({"stars":3})");
    JToken level = doc["level"];
    // A None token still has a node, so comparing with nullptr does not detect a missing member;
    // IsNone does.
    EXPECT_FALSE(level == nullptr);
    EXPECT_TRUE(level.IsNone());
    EXPECT_FALSE(level.IsValid());
    EXPECT_EQ(level.Name(), "level");
    // The three reading families differ on a missing value: Opt returns the fallback, Get returns
    // an empty optional and As throws.
    EXPECT_EQ(level.OptInt(5), 5);
    EXPECT_EQ(level.GetInt(), std::nullopt);
    EXPECT_EQ(ErrorOf([&] { level.AsInt(); }), R"(Try to do AsInt() on None token! (name="level"))");
    // The miss is not stored, and each miss is a new node.
    EXPECT_EQ(doc.Count(), 1);
    EXPECT_NE(doc["level"].node(), doc["level"].node());
}

TEST(JTokenAccessTest, ChainedNamesFailAtTheSecondStepWhilePathsDoNot) {
    JObject doc;
    // The first step returns a None token and the second step asks that token for a member, so the
    // message names "level" and not "stars".
    EXPECT_EQ(ErrorOf([&] { doc["level"]["stars"]; }),
              R"(Try to do Get[string]() on None token! (name="level"))");
    JToken viaPath = doc.Get("level.stars");
    EXPECT_TRUE(viaPath.IsNone());
    EXPECT_EQ(viaPath.Name(), "stars");
}

TEST(JTokenAccessTest, PathsWalkObjectsAndArrays) {
    // The member with an empty name holds another one, which gives the path "." something to find.
    JObject doc = JObject::Parse(R"({"a":5,"list":[10,20],"o":{"p":{"q":"deep"}},"":{"":1}})");
    struct Row {
        const char* path;
        std::string result;  // ToString of the result, "None:<name>", or the error message
    };
    // A path splits at its dots, so "." is two empty names: the first leads to {"":1} and the
    // second to 1. Steps beyond a scalar or a missing member end in a None named after the last
    // step, while steps into an array stay strict and throw for an index outside 0 to 1 or a name
    // that is no number.
    const Row rows[] = {
        {"o.p.q", "deep"},
        {"list.1", "20"},
        {"list. 1 ", "20"},
        {"a", "5"},
        {"o", R"({"p":{"q":"deep"}})"},
        {".", "1"},
        {"a.b", "None:b"},
        {"missing.x", "None:x"},
        {"o.missing", "None:missing"},
        {"o.p.q.r", "None:r"},
        {"list.2", R"(Index 2 out of array range! (count=2,name="list"))"},
        {"list.-1", R"(Index -1 out of array range! (count=2,name="list"))"},
        {"list.x", R"(Try to do Get[string]() on Array token! (name="list"))"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path);
        std::string got;
        try {
            JToken t = doc.Get(r.path);
            got = t.IsNone() ? "None:" + t.Name().value_or("?") : t.ToString();
        } catch (const JsonException& e) {
            got = e.what();
        }
        EXPECT_EQ(got, r.result);
    }
}

TEST(JTokenAccessTest, PathOnANodeThatIsNoCollectionNamesTheWholePath) {
    // Here the starting token itself is no collection, so no step is taken and the None carries
    // "a.b" whole. The same path from an object whose "a" is a number ends in a None named just
    // "b".
    for (JToken t : {JToken(1), JToken("s"), JToken(JNull()), JToken(JObject()["gone"])}) {
        JToken r = t.Get("a.b");
        EXPECT_TRUE(r.IsNone());
        EXPECT_EQ(r.Name(), "a.b");
    }
}

TEST(JTokenAccessTest, AccessOnScalarsAndAbsentNodesFailsNamingTheAccess) {
    struct Row {
        const char* label;
        JToken token;
        const char* kind;
        const char* name;
    };
    // Tokens read from this object carry their member name, while tokens built directly have none
    // and print an empty name in the message.
    JObject holder = JObject::Parse(R"({"n":1})");
    const Row rows[] = {
        {"int", holder["n"], "Number", "n"},      {"string", JToken("s"), "String", ""},
        {"bool", JToken(false), "Bool", ""},      {"null", JNull(), "Null", ""},
        {"none", holder["gone"], "None", "gone"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        auto expect = [&](const char* op) {
            // For the first row and Count this gives: Try to do Count() on Number token!
            // (name="n").
            return std::string("Try to do ") + op + "() on " + r.kind + " token! (name=\"" + r.name + "\")";
        };
        EXPECT_EQ(ErrorOf([&] { r.token["x"]; }), expect("Get[string]"));
        EXPECT_EQ(ErrorOf([&] { r.token[0]; }), expect("Get[int]"));
        EXPECT_EQ(ErrorOf([&] { r.token.Set("x", 1); }), expect("Set[string]"));
        EXPECT_EQ(ErrorOf([&] { r.token.Set(0, 1); }), expect("Set[int]"));
        EXPECT_EQ(ErrorOf([&] { r.token.Count(); }), expect("Count"));
    }
}

TEST(JTokenAccessTest, ObjectsTakeIndexesAsDecimalNames) {
    JObject o;
    // The index becomes the member name "3", so an object never checks it against a range, and
    // o[4] is a plain missing member.
    o[3] = "three";
    EXPECT_EQ(o["3"].AsString(), "three");
    EXPECT_EQ(o[3].AsString(), "three");
    EXPECT_TRUE(o[4].IsNone());
    EXPECT_EQ(o[4].Name(), "4");
}

TEST(JTokenAccessTest, ArraysTakeDecimalNamesAndCheckTheirRange) {
    JArray a = JArray::Parse("[10,20]");
    // Text indexes may have spaces around them or a leading plus.
    EXPECT_EQ(a[" 1 "].AsInt(), 20);
    EXPECT_EQ(a["+0"].AsInt(), 10);
    a["0"] = 9;
    EXPECT_EQ(a[0].AsInt(), 9);
    // "-1" reads as a number and so fails the range check, while "one" is no number and is refused
    // as access by name.
    EXPECT_EQ(ErrorOf([&] { a["-1"]; }), R"(Index -1 out of array range! (count=2,name=""))");
    EXPECT_EQ(ErrorOf([&] { a[2]; }), R"(Index 2 out of array range! (count=2,name=""))");
    EXPECT_EQ(ErrorOf([&] { a.Set(2, 1); }), R"(Index 2 out of array range! (count=2,name=""))");
    EXPECT_EQ(ErrorOf([&] { a["one"]; }), R"(Try to do Get[string]() on Array token! (name=""))");
    EXPECT_EQ(ErrorOf([&] { a.Set("one", 1); }), R"(Try to do Set[string]() on Array token! (name=""))");
    // ErrorOf catches any JsonException, so the exact class is checked on its own.
    EXPECT_THROW(a[2], JIndexOutOfRangeException);
}

TEST(JTokenAccessTest, AbsentValuesAreStoredAsNull) {
    JObject o;
    JArray a{1};
    // A default JToken holds no node at all. Each way of storing one must put a null node in its
    // place, or the container would hold an entry that cannot be read or printed.
    o["byName"] = JToken();
    o.Add("added", nullptr);
    o[7] = JToken();
    // The array goes from [1] to [1,null], then [null,1,null], and the last store replaces the 1
    // that moved to index 1.
    a.Add(JToken());
    a.Insert(0, nullptr);
    a[1] = JToken();
    for (const char* k : {"byName", "added", "7"}) EXPECT_TRUE(o[k].IsNull()) << k;
    for (int i = 0; i < a.Count(); ++i) EXPECT_TRUE(a[i].IsNull()) << i;
    EXPECT_EQ(o.ToString(), R"({"byName":null,"added":null,"7":null})");
    EXPECT_EQ(a.ToString(), "[null,null,null]");
}

TEST(JTokenAccessTest, SlotsStoreIntoTheirParentAndPlainTokensDoNot) {
    JObject o;
    o["a"] = 5;
    o["nested"] = JObject();
    // Storing through two names works because "nested" already exists; on a missing member the
    // second step would throw.
    o["nested"]["k"] = "v";
    o["list"] = JArray{1, 2};
    o["list"][1] = 3;
    EXPECT_EQ(o.ToString(), R"({"a":5,"nested":{"k":"v"},"list":[1,3]})");

    // Copying into a JToken keeps the node but drops the tie to the parent, so the next assignment
    // cannot reach the object.
    JToken kept = o["a"];
    kept = 6;  // rebinds the handle only
    EXPECT_EQ(o["a"].AsInt(), 5);
    EXPECT_EQ(kept.AsInt(), 6);

    // A slot assigned from another slot copies the node, not the slot.
    o["b"] = o["a"];
    // Both members now share one node, so nothing was deep-copied.
    EXPECT_EQ(o["b"].node(), o["a"].node());
    EXPECT_EQ(o.Keys(), (std::vector<std::string>{"a", "nested", "list", "b"}));
}

TEST(JTokenAccessTest, MembersKeepInsertionOrderAndReplacingKeepsThePlace) {
    JObject o{{"x", 1}, {"y", 2}, {"z", 3}};
    o["x"] = 10;
    EXPECT_EQ(o.Keys(), (std::vector<std::string>{"x", "y", "z"}));
    // Removing "x" gives up its place, so adding it again puts it last, unlike the plain
    // replacement above. Removing an absent name does nothing.
    o.Remove("x");
    o.Remove("absent");
    o.Add("x", 11);
    EXPECT_EQ(o.ToString(), R"({"y":2,"z":3,"x":11})");
    std::vector<std::string> names;
    for (JToken child : o) names.push_back(child.Name().value_or("?"));
    EXPECT_EQ(names, o.Keys());
    o.Clear();
    EXPECT_EQ(o.Count(), 0);
}

TEST(JTokenAccessTest, LargeObjectsFindEveryMemberAfterRemovals) {
    // Past a dozen members lookups go through an index; it must follow removals and replacements.
    JObject o;
    // The loops leave four cases: 0 was removed and added back as 1000, other multiples of 3 are
    // gone and read as the fallback -1, numbers like 4 became -4, and numbers like 5 are
    // untouched.
    for (int i = 0; i < 100; ++i) o[i] = i;
    for (int i = 0; i < 100; i += 3) o.Remove(std::to_string(i));
    for (int i = 1; i < 100; i += 3) o[i] = -i;
    o.Add("0", 1000);
    for (int i = 0; i < 100; ++i) {
        int expected = i == 0 ? 1000 : i % 3 == 0 ? -1 : i % 3 == 1 ? -i : i;
        EXPECT_EQ(o[i].OptInt(-1), expected) << i;
    }
    EXPECT_EQ(o.Keys().back(), "0");
}

TEST(JTokenAccessTest, NamesFollowTheLastStoreButObjectsPrintTheirOwnKeys) {
    JObject first;
    JObject second;
    // The name lives on the node and not on the handle, so one node stored in two objects has one
    // name, the last one given.
    JToken shared = JArray{1};
    first["stars"] = shared;
    EXPECT_EQ(shared.Name(), "stars");
    second["copyOfStars"] = shared;
    EXPECT_EQ(shared.Name(), "copyOfStars");
    // The first object still holds the node under its own key, in text and in copies.
    EXPECT_EQ(first.ToString(), R"({"stars":[1]})");
    // Copying names each new child after the key it is stored under, so the copy says "stars"
    // although the shared node now says "copyOfStars".
    EXPECT_EQ(first.Copy().ToString(), R"({"stars":[1]})");
    EXPECT_EQ(first.Copy()["stars"].Name(), "stars");
    // Array elements keep whatever name they had.
    JArray arr;
    arr.Add(first["stars"]);
    EXPECT_EQ(arr[0].Name(), "copyOfStars");
    EXPECT_EQ(JArray::Parse("[1]")[0].Name(), std::nullopt);
}

TEST(JTokenAccessTest, EnumerationSurvivesChangesInTheLoop) {
    JArray a{1, 2, 3, 4};
    int seen = 0;
    for (JToken item : a) {
        ++seen;
        if (item.AsInt() == 2) a.Clear();
    }
    // Clearing at the second element ends the loop, so 3 and 4 are never visited.
    EXPECT_EQ(seen, 2);
    JObject o{{"a", 1}, {"b", 2}};
    for (JToken child : o) o.Remove(child.Name().value_or(""));
    // Removing while looping may skip the following member, so one may remain; the loop must only
    // end without failing.
    EXPECT_LE(o.Count(), 1);
}

}  // namespace
