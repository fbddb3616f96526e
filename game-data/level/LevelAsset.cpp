/*
 * Reads a bundle of levels from JSON into a list of named texts and finds one by its number. The
 * registered loader views the source bytes as text, runs Parse and reports its message when it
 * gives null. Parse is all or nothing: the first bad entry abandons the whole bundle.
 */
#include "game-data/level/LevelAsset.h"

#include "engine/assets/AssetLoaders.h"
#include "framework/json/JToken.h"

using Tessel::Data::Json::JToken;

std::shared_ptr<engine::TextAsset> LevelAsset::GetLevelAsset(int level) const {
    const std::string name = std::to_string(level);
    // Names are compared as text, so an entry named "01" is not found for level 1; of two equal
    // names the first wins.
    for (const auto& text : levelAsset)
        if (text && text->name == name) return text;
    return nullptr;
}

std::shared_ptr<LevelAsset> LevelAsset::Parse(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& message) -> std::shared_ptr<LevelAsset> {
        if (error) *error = message;
        return nullptr;
    };
    JToken root = JToken::OptParse(text, JToken());
    if (root == nullptr || !root.IsObject()) return fail("/: not a JSON object");
    JToken levels = root["levels"];
    if (!levels.IsArray()) return fail("/levels: expected a list of levels");
    auto asset = std::make_shared<LevelAsset>();
    for (int i = 0; i < levels.Count(); ++i) {
        JToken entry = levels[i];
        std::string at = "/levels/" + std::to_string(i);
        if (!entry.IsObject()) return fail(at + ": expected {\"name\", \"level\"}");
        JToken name = entry["name"];
        // The name may be written as 7 or "7"; it is stored as text either way.
        if (!name.IsString() && !name.IsNumber()) return fail(at + "/name: expected the level number");
        JToken level = entry["level"];
        auto t = std::make_shared<engine::TextAsset>();
        t->name = name.ToString();
        if (level.IsObject())
            t->text = level.ToString();
        else if (level.IsString())
            t->text = level.AsString();
        else
            return fail(at + "/level: expected the level file as an object or a text");
        // The bytes repeat the text, so both forms of the asset hold the same content.
        t->bytes.assign(t->text.begin(), t->text.end());
        asset->levelAsset.push_back(std::move(t));
    }
    return asset;
}

void LevelAsset::RegisterLoader() {
    engine::AssetLoaders::Register<LevelAsset>(kExtension, "LevelAsset", [](const engine::AssetSource& s) {
        std::string error;
        std::string_view text(reinterpret_cast<const char*>(s.bytes->data()), s.bytes->size());
        auto asset = Parse(text, &error);
        if (!asset) s.Error(error);
        return std::shared_ptr<engine::Asset>(asset);
    });
}
