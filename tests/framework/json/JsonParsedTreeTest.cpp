// Trees made by the parser: objects of every size with repeated names read as the same object built member
// by member; nodes kept, changed or released after their tree is gone (also on other threads); long and
// short texts printed one after another and side by side.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/json/JToken.h"

using namespace Tessel::Data::Json;

namespace {

/// An object text of `count` members "k0".."k<count-1>" (values i), where every member whose number is a
/// multiple of `repeatEvery` is written again at the end with value -i. Also gives the same object built
/// with Set, as the reference.
std::string ObjectText(int count, int repeatEvery, JObject& reference) {
    std::string text = "{";
    auto add = [&](int i, int value) {
        if (text.size() > 1) text += ',';
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(value);
        reference.Set("k" + std::to_string(i), value);
    };
    for (int i = 0; i < count; ++i) add(i, i);
    for (int i = 0; i < count; i += repeatEvery) add(i, -i);
    return text + "}";
}

TEST(JsonParsedTreeTest, ObjectsWithRepeatedNamesReadAsTheObjectBuiltMemberByMember) {
    struct Case {
        int count;
        int repeatEvery;
    };
    // Small objects are searched in place, larger ones through an index: sizes on both sides of the line.
    const Case cases[] = {{2, 1}, {5, 2}, {11, 5}, {12, 1}, {13, 4}, {40, 3}, {300, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        JObject reference;
        const std::string inner = ObjectText(c.count, c.repeatEvery, reference);
        // The same object as the root, inside an array beside another and as a member of a larger one.
        JObject root = JObject::Parse(inner);
        JArray list = JArray::Parse("[" + inner + ",{\"k0\":7}]");
        JObject outer = JObject::Parse("{\"a\":1,\"inner\":" + inner + ",\"a\":2,\"z\":" + inner + "}");
        ASSERT_FALSE(root == nullptr);
        ASSERT_FALSE(list == nullptr);
        ASSERT_FALSE(outer == nullptr);
        EXPECT_EQ(outer.Keys(), (std::vector<std::string>{"a", "inner", "z"}));
        EXPECT_EQ(outer["a"].AsInt(), 2);
        EXPECT_EQ(list[1].ToString(), R"({"k0":7})");
        for (JObject parsed : {root, list[0].AsObject(), outer["inner"].AsObject(), outer["z"].AsObject()}) {
            EXPECT_EQ(parsed.ToString(), reference.ToString());
            EXPECT_EQ(parsed.Keys(), reference.Keys());
            for (const std::string& key : reference.Keys()) {
                EXPECT_EQ(parsed[key].AsInt(), reference[key].AsInt()) << key;
                EXPECT_EQ(parsed[key].Name(), key);
            }
            EXPECT_TRUE(parsed["missing"].IsNone());
            // Lookups stay right through later changes.
            parsed.Remove("k0");
            parsed.Set("new", 1);
            parsed.Set("k" + std::to_string(c.count - 1), 99);
            EXPECT_TRUE(parsed["k0"].IsNone());
            EXPECT_EQ(parsed["new"].AsInt(), 1);
            EXPECT_EQ(parsed["k" + std::to_string(c.count - 1)].AsInt(), 99);
            EXPECT_EQ(parsed.Count(), c.count);
            EXPECT_EQ(parsed.Keys().back(), "new");
        }
    }
}

/// A text of `records` records, each with every kind of value.
std::string RecordsText(int records) {
    std::string text = "[";
    for (int i = 0; i < records; ++i) {
        if (i) text += ',';
        text += "{\"id\":" + std::to_string(i) + ",\"big\":" + std::to_string(5000000000LL + i) +
                ",\"name\":\"a name long enough to live outside the node " + std::to_string(i) +
                "\",\"short\":\"s\",\"ratio\":" + std::to_string(i) +
                ".5,\"fine\":1e-300,\"on\":" + (i % 2 ? "true" : "false") + ",\"none\":null,\"list\":[" +
                std::to_string(i) + ",[],{}]}";
    }
    return text + "]";
}

TEST(JsonParsedTreeTest, NodesKeptFromAParsedTreeOutliveItAndStayIndependent) {
    std::vector<JToken> kept;
    {
        JArray doc = JArray::Parse(RecordsText(200));
        ASSERT_EQ(doc.Count(), 200);
        for (int i = 0; i < 200; i += 9) {
            kept.push_back(doc[i]["name"]);
            kept.push_back(doc[i]["list"]);
            kept.push_back(doc[i]["big"]);
        }
        // Nodes replaced or removed while the tree lives go on their own.
        for (int i = 0; i < 200; ++i) {
            doc[i]["id"] = "replaced";
            doc[i].AsObject().Remove("ratio");
        }
        EXPECT_EQ(doc[3]["id"].AsString(), "replaced");
        EXPECT_TRUE(doc[3]["ratio"].IsNone());
    }
    for (size_t k = 0; k < kept.size(); k += 3) {
        const int i = static_cast<int>(k / 3) * 9;
        EXPECT_EQ(kept[k].AsString(), "a name long enough to live outside the node " + std::to_string(i));
        EXPECT_EQ(kept[k + 1].ToString(), "[" + std::to_string(i) + ",[],{}]");
        EXPECT_EQ(kept[k + 2].AsLong(), 5000000000LL + i);
        // A kept node can still be changed and grown.
        kept[k + 1].AsArray().Add(JObject{{"more", i}});
        EXPECT_EQ(kept[k + 1].Count(), 4);
        EXPECT_EQ(kept[k + 1][3]["more"].AsInt(), i);
    }
}

TEST(JsonParsedTreeTest, NodesOfOneTreeCanBeReleasedOnSeveralThreads) {
    JArray doc = JArray::Parse(RecordsText(400));
    ASSERT_EQ(doc.Count(), 400);
    // Each thread takes every node of its own records, the main thread drops the tree, and the threads
    // release theirs at the same time.
    std::vector<std::vector<JToken>> shares(4);
    for (int i = 0; i < 400; ++i)
        for (JToken child : doc[i].AsObject()) shares[static_cast<size_t>(i % 4)].push_back(child);
    doc = nullptr;
    std::vector<std::thread> threads;
    std::vector<long long> sums(4, 0);
    for (size_t t = 0; t < shares.size(); ++t) {
        threads.emplace_back([&, t] {
            for (const JToken& n : shares[t])
                if (n.Is<JInt>()) sums[t] += n.AsInt();
            shares[t].clear();
        });
    }
    for (auto& thread : threads) thread.join();
    long long total = 0;
    for (long long s : sums) total += s;
    EXPECT_EQ(total, 399LL * 400 / 2);
}

TEST(JsonParsedTreeTest, ATextThatFailsLateLeavesNothingBehind) {
    // The parse stops inside the last record; under the leak checker every node made so far must go.
    const std::string text = RecordsText(300);
    const std::string broken[] = {text.substr(0, text.size() - 20), text.substr(0, text.size() - 1) + ",}",
                                  text + "x"};
    for (const std::string& t : broken) {
        EXPECT_THROW(JToken::Parse(t), JsonException);
        EXPECT_EQ(JToken::OptParse(t, JToken(5)).AsInt(), 5);
    }
}

TEST(JsonParsedTreeTest, LongAndShortTextsPrintTheSameInAnyOrderAndOnAnyThread) {
    const std::string big = RecordsText(3000);
    const std::string small = R"({"a":[1,2.5,"x"],"b":{}})";
    JToken bigDoc = JToken::Parse(big);
    JToken smallDoc = JToken::Parse(small);
    const std::string bigText = bigDoc.ToString();
    EXPECT_GT(bigText.size(), 100000u);
    EXPECT_EQ(JToken::Parse(bigText).ToString(), bigText);
    EXPECT_EQ(smallDoc.ToString(), small);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(bigDoc.ToString(), bigText);
        EXPECT_EQ(smallDoc.ToString(), small);
        EXPECT_EQ(bigDoc.ToString().size(), bigText.size());
    }
    std::vector<std::thread> threads;
    std::vector<int> good(4, 0);
    for (size_t t = 0; t < good.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5; ++i) {
                good[t] += (t % 2 ? smallDoc.ToString() == small : bigDoc.ToString() == bigText) ? 1 : 0;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int g : good) EXPECT_EQ(g, 5);
}

}  // namespace
