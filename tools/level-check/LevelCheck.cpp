/*
 * Checks a level file and gathers what is wrong with it in one LevelCheckResult. CheckLevelFile
 * reads the file and chooses by extension: a level asset goes to CheckAsset, which tests the names
 * and places of its entries and passes each numbered one to LevelFileReader, while another file is
 * read as a single level. Findings are added up rather than ending the check, except when the file
 * cannot be read or the asset cannot be parsed.
 */
#include "tools/level-check/LevelCheck.h"

#include <filesystem>
#include <optional>
#include <set>

#include "engine/platform/Files.h"

#include "game-data/level/LevelAsset.h"
#include "game-data/level/LevelFileReader.h"
#include "game-data/paths/PrefabPath.h"

namespace {

// Upper and lower case differ here, so an asset whose extension is in another case is checked as a
// single level.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The level number an asset file name stands for ("Level_50.levels.json" -> 50), or 0.
int AssetBound(const std::string& fileName) {
    const std::string prefix = "Level_";
    // Cuts by length alone, so the name must already end in the asset extension, as CheckLevelFile
    // has made sure.
    std::string stem = fileName.substr(0, fileName.size() - std::string(LevelAsset::kExtension).size());
    int bound = 0;
    if (stem.rfind(prefix, 0) == 0 && LevelFileReader::ParseInt(stem.substr(prefix.size()), &bound))
        return bound;
    return 0;
}

void CheckAsset(const std::string& fileName, const std::string& text, LevelCheckResult& result) {
    std::string error;
    auto asset = LevelAsset::Parse(text, &error);
    if (!asset) {
        result.problems.push_back({0, "asset", error, true});
        return;
    }
    const int bound = AssetBound(fileName);
    // Level_50 passes and Level_75 is reported, as 75 % 50 is 25. The entries are checked either
    // way.
    if (bound == 0 || bound % 50 != 0)
        result.problems.push_back(
            {0, "asset", "the file is not named Level_<multiple of 50>" + std::string(LevelAsset::kExtension),
             true});
    std::set<int> seen;
    for (size_t i = 0; i < asset->levelAsset.size(); ++i) {
        const auto& entry = asset->levelAsset[i];
        std::string key = "levels[" + std::to_string(i) + "].name";
        int level = 0;
        // The name must also be the plain spelling of its number: "07" is refused because 7 is
        // written back as "7". Such an entry is neither read nor counted.
        if (!LevelFileReader::ParseInt(entry->name, &level) || std::to_string(level) != entry->name ||
            level < 1) {
            result.problems.push_back({0, key, "'" + entry->name + "' is not a level number", true});
            continue;
        }
        // The insertion fails for a number already seen. The repeated entry is reported but still
        // read and counted below.
        if (!seen.insert(level).second)
            result.problems.push_back(
                {level, key, "repeated: only the first level of this name is ever loaded", true});
        // Skipped when the file name gave no number, since that is already reported and would
        // otherwise come up again for each entry.
        if (bound != 0 &&
            "Levels/" + fileName.substr(0, fileName.size() - std::string(LevelAsset::kExtension).size()) !=
                PrefabPath::GetLevelAsset(level))
            result.problems.push_back({level, key,
                                       "level " + std::to_string(level) + " is looked up in " +
                                           PrefabPath::GetLevelAsset(level) + ", not in this asset",
                                       true});
        // Fresh settings for each entry, dropped afterwards: only the problems found while reading
        // are kept.
        LevelSettings settings;
        LevelFileReader::Read(entry->text, level, settings, &result.problems);
        ++result.levels;
    }
}

}  // namespace

// "12.json" is level 12, while "012.json", "0.json" and "draft.json" all count as level 1.
int SingleFileLevel(const std::string& path) {
    std::string stem = std::filesystem::path(path).stem().string();
    int level = 0;
    if (LevelFileReader::ParseInt(stem, &level) && std::to_string(level) == stem && level > 0) return level;
    return 1;
}

LevelCheckResult CheckLevelFile(const std::string& path) {
    LevelCheckResult result;
    std::optional<std::string> text = engine::Files::ReadInputFile(path, &result.why);
    if (!text) {
        result.readable = false;
        return result;
    }
    std::string fileName = std::filesystem::path(path).filename().string();
    if (EndsWith(fileName, LevelAsset::kExtension)) {
        CheckAsset(fileName, *text, result);
    } else {
        LevelSettings settings;
        LevelFileReader::Read(*text, SingleFileLevel(path), settings, &result.problems);
        // Counts the level as checked, even when reading it reported problems.
        result.levels = 1;
    }
    return result;
}
