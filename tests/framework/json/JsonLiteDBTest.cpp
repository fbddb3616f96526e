// The JSON table store: tables by name, columns by name, the row reader, and what a bad document does.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "framework/json/JsonLiteDB.h"

using Tessel::Data::Json::JInvalidTypeException;
using Tessel::Data::Json::JsonException;
using Tessel::Data::Json::JToken;
using Tessel::Data::JsonLiteDB::JsonLiteDB;

namespace {

// The second row is shorter than the column list and the third is longer, for the cell and reader
// checks. The failure test also counts on exactly two tables here. The key spellings must stay as
// they are, since the store looks them up by name.
const char* kDoc = R"({
  "items": {"Columes": ["id", "name", "price"],
            "Values": [[1, "bomb", 30], [2, "rainbow"], [3, "oven", 50, "extra"]]},
  "empty": {"Columes": ["id"], "Values": []}
})";

// Lookups that find nothing do not throw: an unknown table or a cell out of range gives null, and
// an unknown column gives -1.
TEST(JsonLiteDBTest, TablesColumnsAndCells) {
    JsonLiteDB db;
    EXPECT_EQ(db["items"], nullptr);  // nothing before a load, even for a name the document will hold
    db.Load(kDoc);
    EXPECT_TRUE(db.inited);
    auto items = db["items"];
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(db["absent"], nullptr);
    EXPECT_EQ(items->RowsCount(), 3);
    EXPECT_EQ(items->GetColumeOrdinal("price"), 2);
    EXPECT_EQ(items->GetColumeOrdinal("weight"), -1);
    EXPECT_EQ(items->GetValue(0, 1).AsString(), "bomb");
    EXPECT_TRUE(items->GetValue(1, 2) == nullptr);         // short row
    EXPECT_EQ(items->GetValue(2, 3).AsString(), "extra");  // a long row keeps its cells
    EXPECT_TRUE(items->GetValue(3, 0) == nullptr);
    EXPECT_TRUE(items->GetValue(-1, 0) == nullptr);
    EXPECT_TRUE(items->GetValue(0, -1) == nullptr);
    EXPECT_TRUE(items->GetRow(3) == nullptr);
    EXPECT_EQ(items->GetRow(1).ToString(), R"([2,"rainbow"])");
}

TEST(JsonLiteDBTest, TheReaderWalksRowsForwardOnly) {
    JsonLiteDB db;
    db.Load(kDoc);
    auto reader = db["items"]->GetReader();
    // The reader starts before the first row, so Read must be called once before any cell is
    // available.
    EXPECT_EQ(reader.index, -1);
    EXPECT_EQ(reader.ToString(), "");
    std::vector<std::string> seen;
    while (reader.Read()) {
        JsonLiteDB::TableReader& r = reader;
        // Null for the "rainbow" row, which has no third cell. It must be compared with nullptr
        // before OptString is called, because reading through an empty reference throws.
        JToken price = r["price"];
        seen.push_back(r["name"].AsString() + ":" + (price == nullptr ? "-" : price.OptString()) + ":" +
                       (r["weight"] == nullptr ? "x" : "?"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"bomb:30:x", "rainbow:-:x", "oven:50:x"}));
    // Reading past the end keeps returning false, and the reader then has no current row to print.
    EXPECT_FALSE(reader.Read());
    EXPECT_EQ(reader.ToString(), "");
    auto empty = db["empty"]->GetReader();
    EXPECT_EQ(db["empty"]->RowsCount(), 0);
    EXPECT_FALSE(empty.Read());
}

// The reader holds on to its table's rows by itself, so clearing the store does not end a walk
// already prepared.
TEST(JsonLiteDBTest, TheReaderOutlivesAReset) {
    JsonLiteDB db;
    db.Load(kDoc);
    auto reader = db["items"]->GetReader();
    db.Reset();
    EXPECT_FALSE(db.inited);
    EXPECT_EQ(db["items"], nullptr);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.ToString(), R"([1,"bomb",30])");
}

TEST(JsonLiteDBTest, BadDocumentsFailAndKeepWhatWasRead) {
    struct Row {
        const char* label;
        const char* doc;
        std::function<void(const std::exception&)> check;
        // Tables in the store after the failed load. It shows whether the old tables were cleared
        // and how far the new document got.
        int tablesLeft;
        bool inited = false;
    };
    // The cast also accepts derived types, so this fixes the exception family, not the exact
    // class.
    auto invalidType = [](const std::exception& e) {
        EXPECT_NE(dynamic_cast<const JInvalidTypeException*>(&e), nullptr);
    };
    auto duplicate = [](const std::exception& e) {
        EXPECT_NE(dynamic_cast<const std::invalid_argument*>(&e), nullptr);
    };
    auto json = [](const std::exception& e) { EXPECT_NE(dynamic_cast<const JsonException*>(&e), nullptr); };
    // Parsing comes first, so malformed text leaves both old tables and inited as they were. Once
    // the text parses, the old tables go and the new ones are added one by one: "ok" is kept when
    // "t" fails after it, leaving 1. A table that fails midway is not added.
    const Row rows[] = {
        {"table not an object", R"({"ok":{"Columes":[],"Values":[]},"t":[1]})", invalidType, 1},
        {"no columns", R"({"t":{"Values":[]}})", invalidType, 0},
        {"no rows", R"({"t":{"Columes":[]}})", invalidType, 0},
        {"column not a string", R"({"t":{"Columes":[1],"Values":[]}})", invalidType, 0},
        {"row not an array", R"({"t":{"Columes":["a"],"Values":[{}]}})", invalidType, 0},
        {"repeated column", R"({"t":{"Columes":["a","a"],"Values":[]}})", duplicate, 0},
        {"malformed text fails before the store is touched", R"({"t":)", json, 2, true},
        {"root not an object", R"([1])", json, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        JsonLiteDB db;
        // Loading a good document first makes the clearing visible; a fresh store would have no
        // tables to lose.
        db.Load(kDoc);
        try {
            db.Load(std::string_view(r.doc));
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& e) {
            r.check(e);
        }
        EXPECT_EQ(db.inited, r.inited);
        EXPECT_EQ(static_cast<int>(db.tables.size()), r.tablesLeft);
    }
}

}  // namespace
