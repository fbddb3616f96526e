/*
 * Loads the settings of the current level and then draws random cookies and gingerbreads from
 * them. Start takes the level number from GameData unless one is set, LoadLevel fetches that
 * level's text, and LoadLevelFromText parses and commits it. The draws use the committed kind and
 * weight lists, so a level must be loaded first.
 */
#include "game-data/level/LevelLoader.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/resources/UResources.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelAsset.h"
#include "game-data/level/LevelFileReader.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/progress/GameData.h"

void LevelLoader::Awake() {
    ClaimInstance();
}

void LevelLoader::Start() {
    // A level chosen before the first frame (a level opened directly) is kept.
    if (!IsInstance() || level != 0) return;
    if (GameData* data = GameData::Ins())
        level = data->GetOpendedLevel();
    else
        engine::Debug::LogWarning("LevelLoader: no GameData yet; the level stays " + std::to_string(level));
}

void LevelLoader::OnDestroy() {
    ReleaseInstance();
}

bool LevelLoader::LoadLevel(bool debug) {
    if (debug) level = kDebugLevel;
    std::shared_ptr<engine::TextAsset> text;
    try {
        if (auto asset = UResources::Load<LevelAsset>(PrefabPath::GetLevelAsset(level)))
            text = asset->GetLevelAsset(level);
    } catch (const ResourceTypeException& e) {
        engine::Debug::LogError(e.what());
    }
    // Reached with no text when the asset is missing, has no text for this level, or is of the
    // wrong type; the settings loaded before stay in place.
    if (!text) {
        engine::Debug::Log("Can not load level data");
        return false;
    }
    return LoadLevelFromText(text->text);
}

bool LevelLoader::LoadLevelFromText(std::string_view text, std::vector<LevelProblem>* problems) {
    // Read into a fresh copy; the loaded level changes only when the whole file is sound.
    LevelSettings read;
    std::vector<LevelProblem> found;
    bool ok = LevelFileReader::Read(text, level, read, &found);
    // Appended before the result is checked, so the caller also gets the problems of a level that
    // loads.
    if (problems) problems->insert(problems->end(), found.begin(), found.end());
    if (!ok) {
        int fatal = 0;
        const LevelProblem* first = nullptr;
        // Counts the fatal problems and keeps the first for the message; with three, the line ends
        // in "(and 2 more)".
        for (const auto& p : found)
            if (p.fatal && ++fatal == 1) first = &p;
        std::string line = "Can not load level data: " + first->ToString();
        if (fatal > 1) line += " (and " + std::to_string(fatal - 1) + " more)";
        engine::Debug::LogError(line);
        return false;
    }
    static_cast<LevelSettings&>(*this) = std::move(read);
    // A new level may report an empty draw list once again.
    loggedEmptyCookies_ = loggedEmptyGingerbread_ = false;
    return true;
}

ITEM_TYPE LevelLoader::Draw(const std::vector<ITEM_TYPE>& kinds, const std::vector<int>& weights,
                            bool* logged, const char* what) {
    // The bag holds each kind as many times as its weight; the draw is uniform over the bag.
    long long total = 0;
    for (size_t i = 0; i < kinds.size() && i < weights.size(); ++i)
        if (weights[i] > 0) total += weights[i];
    if (total <= 0) {
        if (!*logged)
            engine::Debug::LogError(std::string("Level ") + std::to_string(level) + ": no " + what +
                                    " to draw");
        *logged = true;
        return ITEM_TYPE::NONE;
    }
    long long pick =
        engine::Random::Logic().Range(0, static_cast<int>(std::min<long long>(total, INT32_MAX)));
    // Walks the same entries as the sum above. Weights {2, 0, 3} total 5: picks 0 and 1 give the
    // first kind, 2 to 4 the third.
    for (size_t i = 0; i < kinds.size() && i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        if (pick < weights[i]) return kinds[i];
        pick -= weights[i];
    }
    return ITEM_TYPE::NONE;
}

ITEM_TYPE LevelLoader::RandomCookie() {
    return Draw(usingCookies, cookieWeight, &loggedEmptyCookies_, "cookie with a positive weight");
}

int LevelLoader::RandomColor() {
    ITEM_TYPE kind = RandomCookie();
    // A draw that yields no plain cookie gives 0, yet it still goes through RandomCookie and its
    // logging.
    return ItemKind::IsPlainCookie(kind) ? ItemKind::ColorOf(kind) : 0;
}

ITEM_TYPE LevelLoader::RandomGingerbread() {
    return Draw(usingGingerbreads, gingerbreadWeight, &loggedEmptyGingerbread_,
                "gingerbread with a positive weight");
}

void LevelLoader::Describe(engine::Reflect<LevelLoader>& r) {
    r.Base<engine::Behaviour>();
    r.Field("level", &LevelLoader::level);
}
