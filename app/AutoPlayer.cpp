#include "app/AutoPlayer.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <vector>

#include "app/LevelRunner.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "game-data/GameDataBoot.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "level-flow/LString.h"

namespace tessel {

namespace {
constexpr double kSettleLimit = 120;  // game seconds for one turn to come to rest
constexpr double kRunLimit = 1800;    // game seconds for a whole run
constexpr int kStaleMoves = 3;        // hinted swaps in a row that spend no move: the bot gives up

engine::Vector2 ScreenPoint(Board* board, int row, int column, float dRow = 0, float dColumn = 0) {
    engine::Vector3 local =
        board->NodeLocalPosition(row, column) + engine::Vector3(dColumn * 0.96f, -dRow * 0.96f, 0);
    engine::Vector3 world = board->transform()->TransformPoint(local);
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y};
}

/// A press on the piece, three pointer moves toward the neighbour, a release: the player's drag.
void Drag(engine::World& world, Board* board, int row, int column, int dRow, int dColumn) {
    engine::InputDevice::MouseMove(ScreenPoint(board, row, column));
    engine::InputDevice::MouseButton(0, true);
    world.Step();
    for (int k = 1; k <= 3; ++k) {
        float part = 0.8f * static_cast<float>(k) / 3;
        engine::InputDevice::MouseMove(ScreenPoint(board, row, column, dRow * part, dColumn * part));
        world.Step();
    }
    engine::InputDevice::MouseButton(0, false);
    world.Step();
}

int Stars(const LevelLoader& level, int score) {
    if (score >= level.score3Star) return 3;
    if (score >= level.score2Star) return 2;
    if (score >= level.score1Star) return 1;
    return 0;
}

SWAP_DIRECTION DirectionOf(const Node* from, const Node* to) {
    if (to->i < from->i) return SWAP_DIRECTION::TOP;
    if (to->i > from->i) return SWAP_DIRECTION::BOTTOM;
    if (to->j < from->j) return SWAP_DIRECTION::LEFT;
    return SWAP_DIRECTION::RIGHT;
}

/// Whether cells a, b, c are three consecutive cells of one row or one column, in any order.
bool InLine(const Node* a, const Node* b, const Node* c) {
    auto consecutive = [](int x, int y, int z) {
        int lo = std::min({x, y, z}), hi = std::max({x, y, z});
        return hi - lo == 2 && x != y && y != z && x != z;
    };
    if (a->i == b->i && b->i == c->i) return consecutive(a->j, b->j, c->j);
    if (a->j == b->j && b->j == c->j) return consecutive(a->i, b->i, c->i);
    return false;
}

/// Runs frames until the board waits for the player or the level has ended (false after the limit). Notes
/// the moves left in `movesAtCompletion` when it first sees the targets met (still -1 before).
bool Settle(engine::World& world, int& movesAtCompletion) {
    double step = world.clocks().settings().frameStep;
    int limit = static_cast<int>(std::ceil(kSettleLimit / step));
    for (int i = 0; i < limit; ++i) {
        Board* board = Board::Ins();
        if (board && movesAtCompletion < 0 && board->IsLevelCompleted()) movesAtCompletion = board->moveLeft;
        if (!board || board->IsIdle() || AutoPlayer::Outcome()) return true;
        world.Step();
    }
    return false;
}

/// A fresh directory under the system's temporary folder.
std::filesystem::path TemporaryDataDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("tessel-match-bot-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

const char* AutoPlayer::Outcome() {
    Board* board = Board::Ins();
    if (!board) return nullptr;
    if (Board::PopupInstance(board->winPopup)) return "won";
    if (Board::PopupInstance(board->losePopup) || Board::PopupInstance(board->finalLosePopup)) return "lost";
    return nullptr;
}

bool AutoPlayer::HintSwap(Board& board, Node*& from, Node*& to) {
    std::vector<Item*> hint;
    for (auto& ref : board.hintItems)
        if (Item* p = ref.Get(); p && p->node) hint.push_back(p);
    from = to = nullptr;
    if (hint.size() == 1) {  // a rainbow: with the neighbour the search found beside it
        from = hint[0]->node.Get();
        to = board.RainbowHintPartner(from);
    } else if (hint.size() == 2) {  // a pair of breakers side by side
        from = hint[1]->node.Get();
        to = hint[0]->node.Get();
    } else if (hint.size() == 3) {
        // One of the three moves into the cell that lines it up with the other two.
        for (size_t m = 0; m < 3 && !to; ++m) {
            Node* mover = hint[m]->node.Get();
            Node* a = hint[(m + 1) % 3]->node.Get();
            Node* b = hint[(m + 2) % 3]->node.Get();
            if (!hint[m]->Movable()) continue;
            for (Node* side : {mover->LeftNeighbor(), mover->RightNeighbor(), mover->TopNeighbor(),
                               mover->BottomNeighbor()}) {
                Item* there = side ? side->item.Get() : nullptr;
                if (!there || !there->Movable() || side == a || side == b || !InLine(side, a, b)) continue;
                if (board.FenceInTwoItems(DirectionOf(mover, side), mover, side)) continue;
                from = mover;
                to = side;
                break;
            }
        }
    }
    return from && to && std::abs(from->i - to->i) + std::abs(from->j - to->j) == 1;
}

bool AutoPlayer::PlayOnce(engine::World& world, uint64_t seed, Result& result) {
    engine::Random::Logic().Seed(seed);
    engine::Random::Hint().Seed(seed + 1);
    engine::Random::Look().Seed(seed + 2);
    if (!LevelRunner::LoadLevel(options_)) return false;
    if (GameData* data = GameData::Ins(); data && !data->GetHelpShow()) data->SaveHelpShow();  // no tutorial
    if (Configure* config = Configure::instance()) {
        config->beginFiveMoves = config->beginRainbow = config->beginBombBreaker = false;
    }
    if (!world.LoadSceneNow("Play") || !Board::Ins()) {
        std::fprintf(stderr, "tessel-match: the Play scene cannot be loaded\n");
        return false;
    }
    // The board reads the pointer itself; the UI's event system would only hit-test every collider and
    // canvas each frame for hover looks that nobody sees. Off for the whole run (the bot taps no button).
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetEnabled(false);
    world.Step();  // the board begins

    double step = world.clocks().settings().frameStep;
    double start = engine::Time::unscaledTime();
    int movesAtCompletion = -1;
    int stale = 0;
    result = {};
    while (engine::Time::unscaledTime() - start < kRunLimit) {
        Settle(world, movesAtCompletion);
        Board* board = Board::Ins();
        if (!board || Outcome()) break;
        if (!board->IsIdle()) {
            world.Step();
            continue;
        }
        // The board's own check reshuffles a board without moves; the bot only looks for its move.
        board->HideHint();
        Node *from = nullptr, *to = nullptr;
        bool found = board->GetHintByRainbowItem() || board->GetHintByBreaker() || board->GetHintByColor();
        if (!found || !HintSwap(*board, from, to)) {
            board->HideHint();
            for (int k = 0; k < static_cast<int>(0.5 / step) && board->IsIdle() && !Outcome(); ++k)
                world.Step();
            if (board->IsIdle() && !Outcome() && !found) break;  // no move and no reshuffle coming: give up
            continue;
        }
        int moves = board->moveLeft;
        Drag(world, board, from->i, from->j, to->i - from->i, to->j - from->j);
        Settle(world, movesAtCompletion);
        board = Board::Ins();
        if (board && board->moveLeft == moves && !Outcome()) {
            if (++stale >= kStaleMoves) break;
        } else {
            stale = 0;
        }
    }
    Board* board = Board::Ins();
    const LevelLoader* loader = LevelLoader::instance();
    const char* outcome = Outcome();
    result.won = outcome && std::string(outcome) == "won";
    result.score = board ? board->score : 0;
    result.stars =
        result.won && board && loader ? Stars(*loader, board->score) : 0;  // a lost level earns none
    result.movesLeft = result.won && movesAtCompletion > 0 ? movesAtCompletion : 0;
    return true;
}

int AutoPlayer::Run(engine::World& world) {
    namespace fs = std::filesystem;
    fs::path temporary;
    if (options_.dataDir.empty()) {
        // The player's own progress stays untouched.
        temporary = TemporaryDataDir();
        engine::PlayerPrefs::Close();
        engine::Application::SetPersistentDataPath(temporary.string());
    }

    engine::RegisterSceneFiles(world);
    // Every run loads the same scene, pieces and effects. A caller that plays many levels may keep them
    // for longer: whatever it chose is restored at the end.
    bool retained = engine::Resources::RetainsLoaded();
    engine::Resources::SetRetainLoaded(true);
    Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::en);
    // A caller may play many levels in one process: the tables are read afresh, not on top of the last.
    Tessel::Localization::LocalizedDict::Ins().UnLoad();
    LString::Load_UIPrefabText();
    LString::Load_ClientScriptText();
    GameDataBoot::EnsurePersistentObjects();
    world.Step();  // the loader takes the opened level on its first frame; the one asked for replaces it

    uint64_t seed =
        options_.seed
            ? *options_.seed
            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count() & 0xFFFFFFFF);
    int runs = std::max(1, options_.runs);
    int won = 0, stars = 0, status = 0;
    results_.clear();
    int level = options_.level > 0 ? options_.level : 1;
    for (int k = 0; k < runs; ++k) {
        Result r;
        if (!PlayOnce(world, seed + static_cast<uint64_t>(k), r)) {
            status = 2;
            break;
        }
        won += r.won ? 1 : 0;
        stars += r.stars;
        results_.push_back(r);
        if (quiet_) continue;
        std::printf(
            "{\"level\": %d, \"seed\": %llu, \"result\": \"%s\", \"stars\": %d, \"score\": %d, "
            "\"movesLeft\": %d}\n",
            level, static_cast<unsigned long long>(seed + static_cast<uint64_t>(k)), r.won ? "won" : "lost",
            r.stars, r.score, r.movesLeft);
        std::fflush(stdout);
    }
    if (status == 0 && options_.runs > 1 && !quiet_) {
        std::ostringstream line;
        line << "{\"runs\": " << runs << ", \"won\": " << won
             << ", \"winRate\": " << static_cast<double>(won) / runs
             << ", \"meanStars\": " << static_cast<double>(stars) / runs << "}";
        std::printf("%s\n", line.str().c_str());
        std::fflush(stdout);
    }
    engine::Resources::SetRetainLoaded(retained);
    if (!temporary.empty()) {
        world.Quit();
        engine::PlayerPrefs::Close();
        std::error_code ec;
        fs::remove_all(temporary, ec);
    }
    return status;
}

}  // namespace tessel
