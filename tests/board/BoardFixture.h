#pragma once
// A headless Play-like scene for the board: the shipped templates and tuning, the persistent game data, a
// board camera, and the board built from a small level (LevelText.h). The in-level display and the target
// panel are recording fakes that the board finds through its scene fields; the four target icons stand
// where a panel would put them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/RegisterBoardTypes.h"
#include "board/services/IUITarget.h"
#include "board/services/IUITop.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/world/Camera.h"
#include "engine/world/EffectPool.h"
#include "engine/world/WorldTypes.h"
#include "framework/RegisterFrameworkTypes.h"
#include "game-data/GameDataBoot.h"
#include "game-data/RegisterGameDataTypes.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "level-flow/RegisterLevelFlowTypes.h"
#include "ui/focus/RegisterFocusTypes.h"
#include "tests/board/LevelText.h"

namespace boardtest {

inline std::filesystem::path SourceDir() {
    const char* source = std::getenv("TESSEL_SOURCE_DIR");
    return source ? source : TESSEL_SOURCE_DIR_BUILT;
}

/// Records what the board tells the in-level display.
class RecordingTop : public IUITop {
public:
    std::vector<int> scores, bars, added;
    int decreased = 0, decreasedInBonus = 0;
    void SetAddMoves(int count) override { added.push_back(count); }
    void DecreaseMoves(bool effect) override { (effect ? decreasedInBonus : decreased) += 1; }
    void UpdateScoreAmount(int score) override { scores.push_back(score); }
    void UpdateProgressBar(int score) override { bars.push_back(score); }
};

/// Records the flights that reach the target panel, and where each flying copy stood when it arrived.
class RecordingTarget : public IUITarget {
public:
    struct Arrival {
        int slot;
        float distanceToGoal;  // of the nearest flying copy
    };
    std::vector<Arrival> arrivals;
    std::vector<engine::Ref<engine::GameObject>> goals;
    void UpdateTargetAmount(int target) override {
        float nearest = 1e9f;
        engine::GameObject* goal = target >= 1 && target <= 4 ? goals[target - 1].Get() : nullptr;
        if (goal) {
            for (engine::GameObject* root : engine::World::Current().Roots())
                if (root->name.rfind("Flying ", 0) == 0)
                    nearest = std::min(nearest, engine::Vector3::Distance(root->transform()->position(),
                                                                          goal->transform()->position()));
        }
        arrivals.push_back({target, nearest});
    }
};

struct BoardFixture : ::testing::Test {
    engine::testing::Harness h;
    Board* board = nullptr;
    RecordingTop* top = nullptr;
    RecordingTarget* panel = nullptr;
    std::string savedResources;

    BoardFixture() {
        engine::RegisterWorldTypes();
        engine::RegisterUiTypes();
        engine::RegisterTweenTypes();
        engine::RegisterAnimTypes();
        engine::RegisterAudioTypes();
        RegisterFrameworkTypes();
        RegisterGameDataTypes();
        RegisterBoardTypes();
        RegisterLevelFlowTypes();  // the shipped templates name the level screens' components
        Tessel::Focus::RegisterFocusTypes();  // the shipped popups carry focus components
        engine::Screen::SetSize(1080, 1920);
        engine::InputDevice::Reset();
        engine::EffectPool::Shared().Clear();
        savedResources = engine::Application::resourcesPath();
        engine::Application::SetResourcesPath((SourceDir() / "assets" / "Resources").string());
        GameDataBoot::EnsurePersistentObjects();
        // Small test boards often have no move: without this the hint check would reshuffle them (tests of
        // hints switch it back on).
        Configure::instance()->showHint = false;
        h.Step();  // the loader takes the opened level on its first frame
    }
    ~BoardFixture() override {
        engine::EffectPool::Shared().Clear();
        engine::InputDevice::Reset();
        engine::Application::SetResourcesPath(savedResources);
    }

    static Configure& Tuning() { return *Configure::instance(); }
    static LevelLoader& Loader() { return *LevelLoader::instance(); }

    /// Loads `layout` as level `level` and builds its board; with `play` runs until the player may swap.
    void Build(const LevelLayout& layout, int level = 1, bool play = true) {
        Loader().level = level;
        ASSERT_TRUE(Loader().LoadLevelFromText(LevelText(layout))) << h.log().Dump();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->orthographicSize = 8;

        engine::GameObject* display = engine::GameObject::Create("UITop");
        top = display->AddComponent<RecordingTop>();
        panel = display->AddComponent<RecordingTarget>();

        engine::GameObject* object = engine::GameObject::Create("Board");
        board = object->AddComponent<Board>();
        board->UITop = top;
        board->UITarget = panel;
        engine::Ref<engine::GameObject>* icons[] = {&board->target1, &board->target2, &board->target3,
                                                    &board->target4};
        for (int k = 0; k < 4; ++k) {
            engine::GameObject* icon = engine::GameObject::Create("Target " + std::to_string(k + 1));
            icon->transform()->SetPosition({-3.0f + 2.0f * k, 6.5f, 0});
            *icons[k] = icon;
            panel->goals.emplace_back(icon);
        }
        h.Step();  // the board begins
        if (play) {
            ASSERT_TRUE(h.RunUntil([&] { return board->IsIdle(); }, 10)) << "the level did not open";
        }
    }

    Node* Cell(int i, int j) const { return board->GetNode(i, j); }
    Item* Piece(int i, int j) const {
        Node* n = Cell(i, j);
        return n ? n->item.Get() : nullptr;
    }
    ITEM_TYPE TypeAt(int i, int j) const {
        Item* p = Piece(i, j);
        return p ? p->type : ITEM_TYPE::NONE;
    }
    /// Every cell's kind, row by row.
    std::vector<ITEM_TYPE> Kinds() const {
        std::vector<ITEM_TYPE> out;
        for (int i = 0; i < Loader().row; ++i)
            for (int j = 0; j < Loader().column; ++j) out.push_back(TypeAt(i, j));
        return out;
    }

    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    /// A drag of the piece at (i, j) by `cells` cell widths toward (di, dj), through the input devices: a
    /// press on the piece, three pointer moves, a release.
    void Drag(int i, int j, int di, int dj, float cells = 0.8f) {
        engine::Vector3 from = board->transform()->TransformPoint(board->NodeLocalPosition(i, j));
        engine::Vector3 step{0.96f * cells * dj / 3, -0.96f * cells * di / 3, 0};
        engine::InputDevice::MouseMove(ScreenOf(from));
        engine::InputDevice::MouseButton(0, true);
        h.Step();
        for (int k = 1; k <= 3; ++k) {
            engine::InputDevice::MouseMove(ScreenOf(from + step * static_cast<float>(k)));
            h.Step();
        }
        engine::InputDevice::MouseButton(0, false);
        h.Step();
    }

    /// Runs until the board is idle again (false after `limit` seconds).
    bool Settle(double limit = 30) {
        return h.RunUntil([&] { return board->IsIdle(); }, limit);
    }
};

}  // namespace boardtest
