/*
 * Drives the tutorial pictures, on the map and in the level. `step` is the shared state: Show
 * looks up the picture for the current level and step, creates it and moves the step on, while
 * Hide removes the picture or ends the tutorial. The booster bar also writes `step` and `current`
 * for its own levels. The board does not use Help directly but goes through a small component that
 * forwards its calls.
 */
#include "level-flow/Help.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <memory>

#include "board/Board.h"
#include "board/services/BoardServices.h"
#include "board/services/IHelp.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/resources/UResources.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/progress/GameData.h"

namespace {

bool OneOf(int level, std::initializer_list<int> levels) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// The levels whose Play scene has a tutorial.
constexpr std::initializer_list<int> kTutorialLevels = {1,  2,  3,  4,   5,   7,   12,  13,  14,  15,  18,
                                                        20, 25, 41, 61, 101, 141, 191, 301, 341, 371};
// Levels with a single in-level step, shown when the level opens and entered at once.
constexpr std::initializer_list<int> kOneStepLevels = {7,  12, 13,  14,  15,  18,  20,  25,
                                                       41, 61, 101, 141, 191, 301, 341, 371};

// One row reads: on `level`, when the step is `atStep`, show picture `templateStep` and move to
// `nextStep`. Level 3 shows that picture and step can differ: at step 2 it shows picture 5 and
// goes to step 3.
struct InLevelStep {
    int level, atStep, templateStep, nextStep;
    bool entersLevel;
};
// The steps of the first five levels; the one-step levels follow kOneStepLevels.
constexpr InLevelStep kSteps[] = {
    {1, 0, 1, 1, false}, {1, 2, 3, 3, true},  {2, 0, 1, 1, false}, {2, 1, 2, 2, false},
    {2, 2, 3, 3, true},  {3, 0, 1, 1, false}, {3, 1, 2, 2, false}, {3, 2, 5, 3, false},
    {4, 0, 1, 1, false}, {4, 1, 2, 2, false}, {4, 2, 3, 3, true},  {5, 0, 1, 1, false},
    {5, 1, 2, 2, true},
};

// The board's seam: the board reads `step` and `help` and calls the three operations through it. A
// component of its own, because Help's fields carry the names the seam's accessors have.
class HelpSeam final : public engine::Behaviour, public IHelp {
public:
    engine::Ref<Help> owner;

    // The owner may be destroyed before this component, so each call tests it. Without an owner
    // the step is 0 and no tutorial is running.
    int step() const override {
        const Help* h = owner.Get();
        return h ? h->step : 0;
    }
    bool help() const override {
        const Help* h = owner.Get();
        return h && h->help;
    }
    // Asks about the object, not the owner's flag, so an inactive parent counts as well.
    bool IsObjectActive() const override { return gameObject()->activeInHierarchy(); }
    void Show() override {
        if (Help* h = owner.Get()) h->Show();
    }
    void Hide() override {
        if (Help* h = owner.Get()) h->Hide();
    }
    void HideOnSwapBack() override {
        if (Help* h = owner.Get()) h->HideOnSwapBack();
    }
    void OnDestroy() override { BoardServices::ResetHelp(this); }
};

}  // namespace

// ---- lifecycle --------------------------------------------------------------------------------------------

void Help::Awake() {
    // Returning before the seam is added keeps the board connected to the first controller.
    if (instance_) {
        // A scene has one tutorial: the first live controller keeps it.
        engine::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<Help>(this);
    auto* seam = gameObject()->AddComponent<HelpSeam>();
    seam->owner = engine::Ref<Help>(this);
    BoardServices::SetHelp(seam);
}

void Help::Start() {
    // The map's controller must skip the level test: levels 10 and 23 have a map step but are not
    // in kTutorialLevels, so it would switch itself off.
    if (instance_.Get() != this || onMap) return;
    if (OneOf(Level(), kTutorialLevels))
        help = true;
    else
        SelfDisactive();
}

void Help::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

// ---- steps ------------------------------------------------------------------------------------------------

int Help::Level() {
    const LevelLoader* loader = LevelLoader::instance();
    return loader ? loader->level : 0;
}

// True when the player has opened a later level, or when this level's tutorial was already saved
// as shown. Without GameData the tutorial counts as not yet seen.
bool Help::AlreadyPassed() {
    const GameData* data = GameData::Ins();
    if (!data) return false;
    return Level() < data->GetOpendedLevel() || data->GetHelpShow();
}

// Returns null after any failure, including an exception while loading, so a missing picture does
// not stop the game. Callers decide what that means for the step.
engine::GameObject* Help::CreateStep(engine::Transform* parent, const std::string& path,
                                     const std::string& name) {
    std::shared_ptr<engine::Template> original;
    try {
        original = UResources::Load<engine::Template>(path);
    } catch (const std::exception& e) {
        engine::Debug::LogException("Help", e);
    }
    if (!original) {
        engine::Debug::LogError("Help: no tutorial step template " + path);
        return nullptr;
    }
    engine::GameObject* shown = engine::Instantiate(original, parent, true);
    if (!shown) return nullptr;
    shown->name = name;
    shown->transform()->SetLocalScale({1, 1, 1});
    return shown;
}

void Help::Show() {
    if (AlreadyPassed()) {
        SelfDisactive();
        return;
    }
    int level = Level();
    int templateStep = 0, nextStep = 0;
    bool entersLevel = false;
    if (step == 0 && OneOf(level, kOneStepLevels)) {
        templateStep = 1;
        nextStep = 1;
        entersLevel = true;
    }
    // No level and step pair appears twice, and the one-step levels have no rows here, so at most
    // one choice is made. Level 2 runs 0, 1, 2, 3 with pictures 1, 2 and 3.
    for (const InLevelStep& s : kSteps) {
        if (s.level != level || s.atStep != step) continue;
        templateStep = s.templateStep;
        nextStep = s.nextStep;
        entersLevel = s.entersLevel;
    }
    // Level 1 has no row for step 1, so Show does nothing there until the step becomes 2.
    if (templateStep == 0) return;  // waiting for the next button, or past the last step

    engine::GameObject* shown =
        CreateStep(transform(), PrefabPath::LevelStep(level, templateStep),
                   "Level " + std::to_string(level) + " Step " + std::to_string(templateStep));
    if (!shown) {
        // Without its picture a step would still hold the board to its one swap: end the tutorial.
        step = 0;
        SelfDisactive();
        return;
    }
    // Moved on only after the picture exists; `step` always names the state after the picture now
    // on screen.
    step = nextStep;
    if (entersLevel)
        if (GameData* data = GameData::Ins()) data->SaveHelpShow();
    current = shown;
}

void Help::ShowOnMap() {
    // A step other than 0 means the map picture was already made, so a second call adds no copy.
    if (AlreadyPassed() || step != 0) return;
    int level = Level();
    if (!OneOf(level, {10, 20, 23})) return;
    engine::GameObject* shown = CreateStep(transform(), PrefabPath::LevelBeginStep(level, 1),
                                           "Level " + std::to_string(level) + " Begin Step 1");
    if (!shown) return;
    // Level 20 is entered by its in-level step.
    if (level != 20)
        if (GameData* data = GameData::Ins()) data->SaveHelpShow();
    step = 1;
    shown->transform()->SetPosition({0, 0, 0});
    current = shown;
}

void Help::Hide() {
    int level = Level();
    // On levels 1 to 5 only the picture goes and the step is kept, so the next Show continues from
    // there.
    if (OneOf(level, {1, 2, 3, 4, 5, 7, 12, 13, 14, 15, 18, 25, 61, 101, 141, 191}))
        if (engine::GameObject* shown = current.Get()) shown->SetActive(false);
    // The second group has two steps, the second made by the booster bar or elsewhere. At step 1
    // Hide only removes the picture; at step 2 it ends the tutorial. Levels 301, 341 and 371 are
    // in neither list, so Hide leaves them as they are.
    bool ends = OneOf(level, {7, 20, 41, 61, 101, 141, 191}) ||
                (OneOf(level, {12, 13, 14, 15, 18, 25}) && step == 2);
    if (ends) {
        step = 0;
        SelfDisactive();
    }
}

// Ends the tutorial on levels 2 and 3 only; elsewhere a swap back changes nothing.
void Help::HideOnSwapBack() {
    if (!OneOf(Level(), {2, 3})) return;
    step = 0;
    SelfDisactive();
}

// Switches the controller off without destroying it, so `instance_` stays set and the board can
// still ask and be told that no tutorial is running.
void Help::SelfDisactive() {
    if (Board* board = Board::Ins()) board->Hint();
    help = false;
    gameObject()->SetActive(false);
}

void Help::Describe(engine::Reflect<Help>& r) {
    r.Base<engine::Behaviour>();
    r.Field("step", &Help::step).Field("current", &Help::current);
    r.Field("help", &Help::help).Field("onMap", &Help::onMap);
    r.Method("Show", &Help::Show).Method("ShowOnMap", &Help::ShowOnMap).Method("Hide", &Help::Hide);
    r.Method("HideOnSwapBack", &Help::HideOnSwapBack).Method("SelfDisactive", &Help::SelfDisactive);
}
