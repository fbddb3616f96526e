/*
 * Loads a JSON object of tables into memory and serves lookups by table, column name and row
 * number. Each table turns its column names into ordinals, and a reader steps through the rows
 * using them. Lookups that miss give an absent reference or null instead of throwing, while
 * malformed input throws during Load.
 */
#include "framework/json/JsonLiteDB.h"

#include <stdexcept>

namespace Tessel::Data::JsonLiteDB {

using Json::JArray;
using Json::JObject;
using Json::JToken;

JsonLiteDB::Table::Table(const JToken& table) {
    int ordinal = 0;
    for (JToken name : table["Columes"].AsArray()) {
        // Ordinals follow the order of the names: ["id","name"] gives id 0 and name 1. A repeated
        // name would make its ordinal ambiguous, so it is refused.
        if (!columes.emplace(name.AsString(), ordinal++).second)
            throw std::invalid_argument("JsonLiteDB: repeated column \"" + name.AsString() + "\"");
    }
    for (JToken row : table["Values"].AsArray()) values.push_back(row.AsArray());
}

int JsonLiteDB::Table::GetColumeOrdinal(std::string_view columeName) const {
    auto it = columes.find(columeName);
    return it == columes.end() ? -1 : it->second;
}

JToken JsonLiteDB::Table::GetValue(int row, int colume) const {
    JArray r = GetRow(row);
    // Covers the -1 of an unknown column and rows shorter than the column list, whose lengths are
    // not checked on loading.
    if (r == nullptr || colume < 0 || colume >= r.Count()) return {};
    return r[colume];
}

JArray JsonLiteDB::Table::GetRow(int row) const {
    if (row < 0 || row >= RowsCount()) return nullptr;
    return values[static_cast<size_t>(row)];
}

bool JsonLiteDB::TableReader::Read() {
    // The index stops at RowsCount, so after the last row further calls keep returning false and
    // reads give absent values.
    if (index < table->RowsCount()) ++index;
    return index < table->RowsCount();
}

JToken JsonLiteDB::TableReader::operator[](std::string_view columeName) const {
    return table->GetValue(index, table->GetColumeOrdinal(columeName));
}

std::string JsonLiteDB::TableReader::ToString() const {
    JArray row = table->GetRow(index);
    return row == nullptr ? std::string() : row.ToString();
}

void JsonLiteDB::Load(std::string_view json) {
    Load(JObject::Parse(json));
}

void JsonLiteDB::Load(const JObject& json) {
    // Clearing first means that a load that throws leaves inited false, and operator[] then hides
    // any tables already added.
    Reset();
    if (json == nullptr) throw Json::JsonException("JsonLiteDB: the document is not a JSON object");
    for (const std::string& name : json.Keys()) {
        auto table = std::make_shared<Table>(json[name].AsObject());
        if (!tables.emplace(name, std::move(table)).second)
            throw std::invalid_argument("JsonLiteDB: repeated table \"" + name + "\"");
    }
    inited = true;
}

void JsonLiteDB::Reset() {
    tables.clear();
    inited = false;
}

std::shared_ptr<const JsonLiteDB::Table> JsonLiteDB::operator[](std::string_view tableName) const {
    if (!inited) return nullptr;
    auto it = tables.find(tableName);
    return it == tables.end() ? nullptr : it->second;
}

}  // namespace Tessel::Data::JsonLiteDB
