// A monkey with eyes, headless on the virtual clock in the shipped game: a minute of game time from the map,
// each moment drawn from a seed it prints (TESSEL_MONKEY_SEED plays it again). A moment is a tap on some
// button (click or press handler) that a tap at its centre reaches (level marks, popups, the board's own
// buttons), a swap on the board (mostly one that lines up three, so levels end and their end popups show), or
// a tap or drag anywhere. Frames are drawn offscreen as the run goes, so the texts are laid out and drawn at
// the sizes their tweens give them. In both languages: no crash, no sanitizer report, and the run goes into a
// level.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SceneFlowFixture.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "client/ModMenu.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelLoader.h"
#include "level-flow/FinalLosePopup.h"
#include "level-flow/UILevel.h"
#include "level-flow/UILosePopup.h"
#include "level-flow/UIWinPopup.h"
#include "tests/level-flow/scenario/BoardTouches.h"
#include "tests/support/Monkey.h"

namespace sceneflow {
namespace {

using engine::GameObject;
using Tessel::Localization::LanguageEnum;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr double kSeconds = 60;
constexpr int kDrawEvery = 4;  // moments between two frames drawn offscreen

struct Language {
    const char* name;
    engine::SystemLanguage device;
    LanguageEnum chosen;
};
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

struct MonkeyScenario : SceneFlow, ::testing::WithParamInterface<Language> {
    MonkeyScenario() {
        engine::Device::SetSystemLanguage(GetParam().device);
        GameClient::ModMenu::passUpdateTime = 0;
    }
    ~MonkeyScenario() override {
        engine::Device::SetSystemLanguage(std::nullopt);
        Tessel::Localization::LocalizedDict::Ins().UnLoad();
    }

    /// Every button on the screen (a click or press handler, interactable) that a tap at its centre reaches.
    std::vector<GameObject*> Buttons() {
        std::vector<GameObject*> out;
        engine::EventSystem* events = engine::EventSystem::current();
        if (!events) return out;
        std::vector<engine::RaycastResult> hits;
        for (GameObject* root : h.world().Roots())
            for (engine::Component* c : root->GetComponentsInChildren<engine::Component>(false)) {
                if (!dynamic_cast<engine::IPointerClickHandler*>(c) &&
                    !dynamic_cast<engine::IPointerDownHandler*>(c))
                    continue;
                if (auto* selectable = dynamic_cast<engine::Selectable*>(c);
                    selectable && !selectable->IsInteractable())
                    continue;
                GameObject* target = c->gameObject();
                engine::Vector2 at = boardtouch::ScreenOfObject(target);
                if (at.x <= 0 || at.x >= kWidth || at.y <= 0 || at.y >= kHeight) continue;
                hits.clear();
                events->RaycastAll(at, hits);
                GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
                if (!top) continue;
                if (engine::EventSystem::GetEventHandler<engine::IPointerClickHandler>(top) == target ||
                    engine::EventSystem::GetEventHandler<engine::IPointerDownHandler>(top) == target)
                    out.push_back(target);
            }
        return out;
    }
    /// A press at `from`, three moves to `to` and a release there.
    void Press(engine::Vector2 from, engine::Vector2 to) {
        engine::InputDevice::MouseMove(from);
        engine::InputDevice::MouseButton(0, true);
        h.Step();
        for (int k = 1; k <= 3; ++k) {
            engine::InputDevice::MouseMove(from + (to - from) * (static_cast<float>(k) / 3));
            h.Step();
        }
        engine::InputDevice::MouseButton(0, false);
        h.Step();
    }
    int ColourAt(int i, int j) const {
        Node* n = Board::Ins()->GetNode(i, j);
        Item* p = n ? n->item.Get() : nullptr;
        return p && p->Movable() && ItemKind::IsPlainCookie(p->type) ? p->color : 0;
    }
    /// A swap on the board: one that lines up three (at the run's share), else two neighbours at random.
    void Swap(testsupport::MonkeyRandom& random) {
        Board& board = *Board::Ins();
        int i = 0, j = 0, di = 0, dj = 0;
        if (random.Unit() < matchingShare &&
            boardtouch::FindMatchingSwap([this](int r, int c) { return ColourAt(r, c); }, i, j, di, dj)) {
            boardtouch::Drag(h, board, i, j, di, dj);
            return;
        }
        const LevelLoader* loader = LevelLoader::instance();
        i = static_cast<int>(random.Index(static_cast<size_t>(loader->row)));
        j = static_cast<int>(random.Index(static_cast<size_t>(loader->column)));
        bool across = random.Unit() < 0.5;
        int step = random.Unit() < 0.5 ? -1 : 1;
        boardtouch::Drag(h, board, i, j, across ? 0 : step, across ? step : 0);
    }
    /// One moment: a swap, a button, or a tap or drag anywhere.
    void Moment(testsupport::MonkeyRandom& random) {
        double kind = random.Unit();
        Board* board = Board::Ins();
        if (kind < 0.45 && board && board->IsIdle() && board->moveLeft > 0) return Swap(random);
        std::vector<GameObject*> buttons = Buttons();
        // The map holds many buttons besides the player's level; that one is tapped as often as all the
        // others together, so the monkey still gets into levels.
        if (kind < 0.85 && random.Unit() < 0.5)
            for (GameObject* button : buttons)
                if (auto* level = button->GetComponentInParent<UILevel>();
                    level && level->status == MAP_LEVEL_STATUS::CURRENT) {
                    engine::Vector2 at = boardtouch::ScreenOfObject(button);
                    return Press(at, at);
                }
        if (kind < 0.85 && !buttons.empty()) {
            engine::Vector2 at = boardtouch::ScreenOfObject(buttons[random.Index(buttons.size())]);
            return Press(at, at);
        }
        engine::Vector2 from{static_cast<float>(random.Unit() * kWidth),
                             static_cast<float>(random.Unit() * kHeight)};
        engine::Vector2 to = from;
        if (random.Unit() < 0.5) to.y = static_cast<float>(random.Unit() * kHeight);
        Press(from, to);
    }
    /// Draws the frame offscreen, as a window would.
    void Draw() {
        engine::RenderQueue queue;
        engine::Renderer::BuildQueue(queue);
        shot->Draw(queue);
    }

    std::shared_ptr<engine::SdlRenderBackend> shot;
    double matchingShare = 0.7;  // of the swaps, those that line up three: fewer lose levels, more win them
};

TEST_P(MonkeyScenario, PlaysAMinuteThroughTheMapAndTheLevels) {
    uint64_t seed = testsupport::MonkeySeed();
    std::cout << "monkey seed " << seed << " (replay with TESSEL_MONKEY_SEED=" << seed << ")" << std::endl;
    SCOPED_TRACE("monkey seed " + std::to_string(seed));
    std::string error;
    shot = engine::SdlRenderBackend::CreateOffscreen(kWidth, kHeight, &error);
    ASSERT_TRUE(shot) << error;

    ASSERT_TRUE(h.LoadScene("Splash")) << h.log().Dump();
    h.RunFor(0.5);
    ASSERT_EQ(Tessel::Localization::Localization::Language(), GetParam().chosen);
    SignInTakenToday();  // the monkey plays levels; the sign-in it would first have to find is not its part
    GameObject* start = Find("Canvas/StartButton");
    ASSERT_NE(start, nullptr);
    engine::Vector2 at = boardtouch::ScreenOfObject(start);
    Press(at, at);
    ASSERT_TRUE(h.RunUntil([&] { return SceneName() == "Map"; }, 3)) << "the splash's tap leads to the map";

    testsupport::MonkeyRandom random(seed);
    matchingShare = 0.2 + 0.6 * random.Unit();
    std::set<std::string> popups;
    int levels = 0, moments = 0;
    std::string scene = SceneName();
    for (double end = engine::Time::realtimeAsDouble() + kSeconds; engine::Time::realtimeAsDouble() < end;) {
        Moment(random);
        h.RunFor(0.15 + 0.45 * random.Unit());
        if (++moments % kDrawEvery == 0) Draw();
        if (SceneName() != scene && (scene = SceneName()) == "Play") ++levels;
        if (GameObject::FindObjectOfType<UIWinPopup>()) popups.insert("win");
        if (GameObject::FindObjectOfType<UILosePopup>()) popups.insert("out of moves");
        if (GameObject::FindObjectOfType<FinalLosePopup>()) popups.insert("final lose");
    }
    std::cout << "monkey seed " << seed << ": " << moments << " moments, " << levels
              << " level(s) played, end popups:";
    for (const std::string& popup : popups) std::cout << " " << popup;
    std::cout << std::endl;
    EXPECT_GE(levels, 1) << "the monkey never reached a level";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MonkeyScenario,
    ::testing::Values(Language{"English", engine::SystemLanguage::English, LanguageEnum::en},
                      Language{"Chinese", engine::SystemLanguage::ChineseSimplified, LanguageEnum::zh}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sceneflow
