#pragma once
// A stored resource holding the text of up to fifty levels, each a text asset named by its level number in
// decimal (levels 1..50 in "Levels/Level_50", 51..100 in "Levels/Level_100", the debug level 999 in
// "Levels/Level_1000"; PrefabPath::GetLevelAsset gives the path).
//
// File form ("<path>.levels.json", see assets/Resources/Levels/FORMAT.md):
//   {"levels": [{"name": "1", "level": { ...the level file... }}, {"name": "2", "level": "<level JSON
//   text>"}]}
// A level given as an object is kept as its compact JSON text.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Asset.h"

class LevelAsset : public engine::Asset {
public:
    static constexpr const char* kExtension = ".levels.json";

    std::vector<std::shared_ptr<engine::TextAsset>> levelAsset;

    /// The first text asset named by the decimal text of `level`, or null.
    std::shared_ptr<engine::TextAsset> GetLevelAsset(int level) const;

    /// Reads the file form; null with `error` set when it is not one.
    static std::shared_ptr<LevelAsset> Parse(std::string_view text, std::string* error);
    /// Adds the ".levels.json" loader to the engine's loader registry (RegisterGameDataTypes calls it).
    static void RegisterLoader();
};
