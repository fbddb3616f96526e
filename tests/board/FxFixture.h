#pragma once
// The board fixture with what the explosions and combos reach besides the board: the Play scene's camera
// holder (camera to shake, canvas, the lightning mask) and a sound recorder. Boards are drawn as pictures
// over a five-colour pattern in which no two neighbours match, so nothing runs by itself.

#include <map>
#include <string>
#include <vector>

#include "board/services/JustForGetCamera.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game-data/services/GameServices.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {

/// Counts the board's sounds by name.
class RecordingAudio : public IAudioManager {
public:
    std::map<std::string, int> plays;
    int Count(const std::string& name) const {
        auto found = plays.find(name);
        return found == plays.end() ? 0 : found->second;
    }
    void CookieCrushAudio() override { plays["CookieCrush"] += 1; }
    void BombExplodeAudio() override { plays["BombExplode"] += 1; }
    void ColRowBreakerExplodeAudio() override { plays["ColRowBreakerExplode"] += 1; }
    void RainbowExplodeAudio() override { plays["RainbowExplode"] += 1; }
    void ThunderGenerateAudio() override { plays["ThunderGenerate"] += 1; }
    void CageExplodeAudio() override { plays["CageExplode"] += 1; }
    void MarshmallowExplodeAudio() override { plays["MarshmallowExplode"] += 1; }
    void ChocolateExplodeAudio() override { plays["ChocolateExplode"] += 1; }
    void RockCandyExplodeAudio() override { plays["RockCandyExplode"] += 1; }
    void GingerbreadExplodeAudio() override { plays["GingerbreadExplode"] += 1; }
    void CollectibleExplodeAudio() override { plays["CollectibleExplode"] += 1; }
};

struct FxFixture : BoardFixture {
    RecordingAudio audio;
    JustForGetCamera* holder = nullptr;

    FxFixture() {
        Tuning().showHint = false;  // no hint search: a board without moves would be reshuffled meanwhile
        GameServices::Register<IAudioManager>(&audio);
    }
    ~FxFixture() override { GameServices::Unregister<IAudioManager>(&audio); }

    /// The board's colour pattern: the letter of cell (i, j); neighbours always differ.
    static std::string PatternAt(int i, int j) {
        static const char* letters[] = {"b", "g", "o", "p", "r"};
        return letters[(i + 2 * j) % 5];
    }

    /// The colour number of a cookie letter of the pattern.
    static int ColourOf(const std::string& letter) {
        static const std::string order = "bgopry";
        return static_cast<int>(order.find(letter)) + 1;
    }

    /// Builds a board from a picture: '#' a hole (no tile), a piece token where one is named in `pieces`,
    /// every other cell the pattern's cookie. Adds the camera holder once the board stands.
    void BuildPicture(const std::vector<std::string>& picture,
                      const std::map<std::string, std::string>& pieces, LevelLayout layout = {}) {
        layout.items.clear();
        layout.tiles.clear();
        for (size_t i = 0; i < picture.size(); ++i) {
            std::vector<std::string> cells = Tokens(picture[i]);
            std::string items, tiles;
            for (size_t j = 0; j < cells.size(); ++j) {
                const std::string& c = cells[j];
                std::string item = c == "#" ? "." : PatternAt(static_cast<int>(i), static_cast<int>(j));
                if (auto found = pieces.find(c); found != pieces.end()) item = found->second;
                items += (j ? " " : "") + item;
                tiles += (j ? " " : "") + std::string(c == "#" ? "N" : "L");
            }
            layout.items.push_back(items);
            layout.tiles.push_back(tiles);
        }
        Build(layout);
        AddHolder();
    }

    void AddHolder() {
        engine::GameObject* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject* mask = engine::GameObject::CreateWith<engine::RectTransform>("ThunderMask");
        mask->transform()->SetParent(canvasObject->transform(), false);
        mask->SetActive(false);
        engine::GameObject* object = engine::GameObject::Create("JustForGetCamera");
        holder = object->AddComponent<JustForGetCamera>();
        holder->mainCamera = engine::Camera::main();
        holder->uiCanvas = canvas;
        holder->ThunderMask = mask;
    }

    /// The first cell whose picture token is `token`.
    static std::pair<int, int> Find(const std::vector<std::string>& picture, const std::string& token) {
        for (size_t i = 0; i < picture.size(); ++i) {
            std::vector<std::string> cells = Tokens(picture[i]);
            for (size_t j = 0; j < cells.size(); ++j)
                if (cells[j] == token) return {static_cast<int>(i), static_cast<int>(j)};
        }
        ADD_FAILURE() << "no " << token << " in the picture";
        return {0, 0};
    }

    /// Every piece on the board now, by cell.
    std::map<std::pair<int, int>, engine::Ref<Item>> Snapshot() const {
        std::map<std::pair<int, int>, engine::Ref<Item>> out;
        for (int i = 0; i < Loader().row; ++i)
            for (int j = 0; j < Loader().column; ++j)
                if (Item* p = Piece(i, j)) out[{i, j}] = p;
        return out;
    }

    static bool Gone(const engine::Ref<Item>& piece) { return !piece.IsValid() || piece->destroying; }

    /// Steps frame by frame until `done` holds (false after `limit` seconds), calling `each` after every
    /// step.
    bool StepUntil(const std::function<bool()>& done, double limit, const std::function<void()>& each = {}) {
        double end = engine::Time::timeAsDouble() + limit;
        while (engine::Time::timeAsDouble() < end) {
            h.Step();
            if (each) each();
            if (done()) return true;
        }
        return false;
    }
};

}  // namespace boardtest
