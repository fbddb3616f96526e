#include "app/LevelRunner.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "app/AutoPlayer.h"
#include "app/BoosterInput.h"
#include "app/LevelScript.h"
#include "app/SceneRunner.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/world/Camera.h"
#include "framework/localisation/Localization.h"
#include "game-data/GameDataBoot.h"
#include "game-data/level/LevelLoader.h"
#include "level-flow/Help.h"
#include "level-flow/LString.h"

namespace tessel {

namespace {
constexpr double kSettleLimit = 120;  // game seconds per script line

std::string Escaped(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int Stars(const LevelLoader& level, int score) {
    if (score >= level.score3Star) return 3;
    if (score >= level.score2Star) return 2;
    if (score >= level.score1Star) return 1;
    return 0;
}

engine::Vector2 ScreenPoint(Board& board, int row, int column, float dRow = 0, float dColumn = 0) {
    engine::Vector3 local =
        board.NodeLocalPosition(row, column) + engine::Vector3(dColumn * 0.96f, -dRow * 0.96f, 0);
    engine::Vector3 world = board.transform()->TransformPoint(local);
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y};
}

/// Moves the pointer over a cell of the board on the screen now. The board is looked up afresh on every
/// call: a press on an end popup loads another scene, and the board goes with it. False when it is gone.
bool PointAt(int row, int column, float dRow = 0, float dColumn = 0) {
    Board* board = Board::Ins();
    if (!board) return false;
    engine::InputDevice::MouseMove(ScreenPoint(*board, row, column, dRow, dColumn));
    return true;
}

void StepFrames(engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step();
}
}  // namespace

bool LevelRunner::LoadLevel(const AppOptions& options) {
    LevelLoader* loader = LevelLoader::instance();
    if (!loader) return false;
    loader->level = options.level > 0 ? options.level : 1;
    if (options.levelFile.empty()) {
        if (loader->LoadLevel(false)) return true;
        std::fprintf(stderr, "tessel-match: level %d cannot be loaded\n", loader->level);
        return false;
    }
    std::string why;
    std::optional<std::string> text = engine::Files::ReadInputFile(options.levelFile, &why);
    if (!text) {
        std::fprintf(stderr, "%s: cannot be read: %s\n", engine::Log::Printable(options.levelFile).c_str(),
                     why.c_str());
        return false;
    }
    std::vector<LevelProblem> problems;
    if (loader->LoadLevelFromText(*text, &problems)) return true;
    // The level checker's messages: the reader that the checker runs found these.
    for (const LevelProblem& p : problems)
        std::fprintf(stderr, "%s: %s%s\n", engine::Log::Printable(options.levelFile).c_str(),
                     engine::Log::Printable(p.ToString()).c_str(),
                     p.fatal ? "" : " (the game still loads it)");
    return false;
}

void LevelRunner::Settle(engine::World& world, bool orPopup) {
    double step = world.clocks().settings().frameStep;
    int limit = static_cast<int>(std::ceil(kSettleLimit / step));
    for (int i = 0; i < limit; ++i) {
        Board* board = Board::Ins();
        if (!board || board->IsIdle() || (orPopup && board->state == GAME_STATE::OPENING_POPUP)) return;
        world.Step();
    }
}

int LevelRunner::Start(engine::World& world) {
    engine::RegisterSceneFiles(world);
    // What the boot would have done before a level: the texts (in English, so every run reads alike) and the
    // persistent game data.
    Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::en);
    LString::Load_UIPrefabText();
    LString::Load_ClientScriptText();
    GameDataBoot::EnsurePersistentObjects();
    world.Step();  // the loader takes the opened level on its first frame; the one asked for replaces it
    if (!LoadLevel(options_)) return 2;
    if (!world.LoadSceneNow("Play") || !Board::Ins()) {
        std::fprintf(stderr, "tessel-match: the Play scene cannot be loaded\n");
        return 1;
    }
    // A level file of one's own is not the shipped level whose number it plays under: no tutorial.
    if (Help* help = Help::instance(); help && !options_.levelFile.empty())
        help->gameObject()->SetActive(false);
    world.Step();  // the board begins
    return 0;
}

int LevelRunner::Run(engine::World& world) {
    LevelScript script;
    if (!options_.script.empty()) {
        std::optional<std::string> text = SceneScript::ReadFile(options_.script);
        if (!text) return 2;
        std::istringstream in(*text);
        script = LevelScript::Parse(in);
        if (!script.ok()) {
            std::fprintf(stderr, "%s: %s\n", options_.script.c_str(), script.error.c_str());
            return 2;
        }
    }

    if (int status = Start(world)) return status;
    // The scene script's lines and the screen and saved progress of the JSON lines.
    SceneRunner scenes(options_, SceneRunner::Headless(world));
    scenes.SkipHostCalls();
    // With --frames and no script the run is exactly that many frames of the level; a script first waits
    // for the board to settle.
    if (options_.frames < 0 || !script.lines.empty()) Settle(world, false);

    int step = 0;
    for (const ScriptLine& line : script.lines) {
        const LevelLoader* loader = LevelLoader::instance();
        if (!loader) break;
        if (line.kind == ScriptLine::Kind::Scene) {
            if (int status = scenes.RunLine(world, line.scene)) return status;
            if (!scenes.Settle(world)) {
                std::fprintf(stderr, "tessel-match: line %d did not settle within %g game seconds: %s\n",
                             line.number, SceneRunner::kLimit, line.text.c_str());
                return 1;
            }
        } else if (line.kind != ScriptLine::Kind::Wait && !Board::Ins()) {
            std::fprintf(stderr, "%s: line %d: the level has ended: %s\n", options_.script.c_str(),
                         line.number, line.text.c_str());
            return 2;
        }
        if ((line.kind == ScriptLine::Kind::Swap || line.kind == ScriptLine::Kind::Tap) &&
            (line.row >= loader->row || line.column >= loader->column ||
             !Board::Ins()->GetNode(line.row, line.column))) {
            std::fprintf(stderr, "%s: line %d: no cell %d %d on this board: %s\n", options_.script.c_str(),
                         line.number, line.row, line.column, line.text.c_str());
            return 2;
        }
        switch (line.kind) {
            case ScriptLine::Kind::Swap: {
                // A press on the piece, three pointer moves toward the neighbour, a release. Should the
                // board go meanwhile, the finger lifts where it is.
                PointAt(line.row, line.column);
                engine::InputDevice::MouseButton(0, true);
                world.Step();
                for (int k = 1; k <= 3; ++k) {
                    float part = 0.8f * static_cast<float>(k) / 3;
                    if (!PointAt(line.row, line.column, line.dRow * part, line.dColumn * part)) break;
                    world.Step();
                }
                engine::InputDevice::MouseButton(0, false);
                world.Step();
                break;
            }
            case ScriptLine::Kind::Tap:
                PointAt(line.row, line.column);
                engine::InputDevice::MouseButton(0, true);
                world.Step();
                engine::InputDevice::MouseButton(0, false);
                world.Step();
                break;
            case ScriptLine::Kind::Booster:
                if (!PressBoosterButton(world, BoosterOfScriptName(line.booster))) {
                    std::fprintf(stderr, "%s: line %d: no booster bar on the screen: %s\n",
                                 options_.script.c_str(), line.number, line.text.c_str());
                    return 2;
                }
                break;
            case ScriptLine::Kind::Scene:
                break;
            case ScriptLine::Kind::Wait:
                StepFrames(world, static_cast<int>(
                                      std::ceil(line.seconds / world.clocks().settings().frameStep - 1e-9)));
                break;
        }
        Settle(world, true);
        ++step;
        if (options_.dumpState) {
            std::printf("%s\n", DumpState(step, line.text, scenes.ScreenAndSaved()).c_str());
            std::fflush(stdout);
        }
        if (engine::Application::quitRequested()) return 0;  // the game quit: later lines do not run
    }
    // --frames K: the run goes on K frames after the level began and its script played.
    if (options_.frames >= 0) StepFrames(world, options_.frames);
    return 0;
}

std::string LevelRunner::DumpState(int step, const std::string& line,
                                   const Tessel::Data::Json::JObject& shown) {
    Board* board = Board::Ins();
    const LevelLoader* loader = LevelLoader::instance();
    std::ostringstream out;
    out << "{\"step\": " << step << ", \"line\": \"" << Escaped(line) << "\"";
    // The screen and the saved progress close the line, the board or none.
    const std::string rest = shown.ToString();
    const std::string tail = rest.size() > 2 ? ", " + rest.substr(1) : std::string("}");
    if (!board || !loader) {
        out << tail;
        return out.str();
    }
    out << ", \"state\": \"" << EnumName(board->state) << "\", \"moves\": " << board->moveLeft
        << ", \"score\": " << board->score << ", \"stars\": " << Stars(*loader, board->score)
        << ", \"targets\": [";
    const TARGET_TYPE types[] = {loader->target1Type, loader->target2Type, loader->target3Type,
                                 loader->target4Type};
    const int left[] = {board->target1Left, board->target2Left, board->target3Left, board->target4Left};
    for (int k = 0; k < 4; ++k)
        out << (k ? ", " : "") << "[" << static_cast<int>(types[k]) << ", " << left[k] << "]";
    out << "], \"booster\": \"" << ScriptNameOfBooster(board->booster) << "\"";
    // Once the level has ended: "won" or "lost".
    if (const char* result = AutoPlayer::Outcome()) out << ", \"result\": \"" << result << "\"";
    out << ", \"rows\": " << loader->row << ", \"columns\": " << loader->column << ", \"cells\": [";
    for (int i = 0; i < loader->row; ++i) {
        out << (i ? ", " : "") << "[";
        for (int j = 0; j < loader->column; ++j) {
            Node* n = board->GetNode(i, j);
            Item* piece = n ? n->item.Get() : nullptr;
            int cell[8] = {};
            if (n) {
                cell[0] = n->tile ? static_cast<int>(n->tile->type) : 0;
                cell[1] = piece ? static_cast<int>(piece->type) : 0;
                cell[2] = piece ? piece->color : 0;
                cell[3] = n->waffle ? static_cast<int>(n->waffle->type) : 0;
                cell[4] = n->cage ? static_cast<int>(n->cage->type) : 0;
                cell[5] = n->freeze ? static_cast<int>(n->freeze->type) : 0;
                cell[6] = n->grass ? static_cast<int>(n->grass->type) : 0;
                cell[7] = n->fence ? static_cast<int>(n->fence->type) : 0;
            }
            out << (j ? ", " : "") << "[";
            for (int k = 0; k < 8; ++k) out << (k ? ", " : "") << cell[k];
            out << "]";
        }
        out << "]";
    }
    out << "]" << tail;
    return out.str();
}

}  // namespace tessel
