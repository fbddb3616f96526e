#pragma once
// A read-only store of named tables kept in one JSON document:
//   {"<table>": {"Columes": ["id", "name"], "Values": [[1, "a"], [2, "b"]]}, ...}
// with column lookup by name and a forward-only row reader. Rows may be shorter or longer than the column
// list; a missing cell reads as an absent JToken.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JToken.h"

namespace Tessel::Data::JsonLiteDB {

class JsonLiteDB {
public:
    class Table;

    /// Walks a table's rows: index -1 until the first Read.
    class TableReader {
    public:
        explicit TableReader(std::shared_ptr<const Table> table) : table(std::move(table)) {}
        /// Advances to the next row; false once past the last one.
        bool Read();
        /// The cell of the current row in that column; absent for an unknown column or a short row.
        Json::JToken operator[](std::string_view columeName) const;
        /// The current row as compact JSON; empty text when there is no current row.
        std::string ToString() const;

        std::shared_ptr<const Table> table;
        int index = -1;
    };

    class Table : public std::enable_shared_from_this<Table> {
    public:
        /// Reads "Columes" (strings) and "Values" (arrays). JInvalidTypeException for a missing member or a
        /// cell of the wrong kind; std::invalid_argument for a repeated column name.
        explicit Table(const Json::JToken& table);

        int RowsCount() const { return static_cast<int>(values.size()); }
        /// -1 for an unknown column.
        int GetColumeOrdinal(std::string_view columeName) const;
        /// Absent when the row, or the column within that row, is out of range.
        Json::JToken GetValue(int row, int colume) const;
        /// Absent for a row outside the table.
        Json::JArray GetRow(int row) const;
        TableReader GetReader() const { return TableReader(shared_from_this()); }

        std::map<std::string, int, std::less<>> columes;
        std::vector<Json::JArray> values;
    };

    /// Load(JObject::Parse(json)): malformed text fails with JsonException.
    void Load(std::string_view json);
    /// Reset, then one table per member, in member order; `inited` once all are in. A failure leaves the
    /// tables read so far and `inited` false; an absent document fails with JsonException.
    void Load(const Json::JObject& json);
    void Reset();
    /// The table, or null before a successful Load or for an unknown name.
    std::shared_ptr<const Table> operator[](std::string_view tableName) const;

    std::map<std::string, std::shared_ptr<Table>, std::less<>> tables;
    bool inited = false;
};

}  // namespace Tessel::Data::JsonLiteDB
