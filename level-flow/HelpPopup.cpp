/*
 * Fits a tutorial step to the camera and runs its skip, next and mask controls. Start sets scale
 * and arrow motion once from the loaded level. After that, presses and releases arrive in pairs: a
 * press takes the touches from the board through Swallow, and the release gives them back before
 * it acts on the Help controller. Skip ends the tutorial and saves that it was shown, while next
 * replaces step 1 by step 2 on levels 1 and 13. OnDisable covers a press whose release never
 * arrives.
 */
#include "level-flow/HelpPopup.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "board/services/JustForGetCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/NamedTweens.h"
#include "game-data/config/Configure.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/progress/GameData.h"
#include "level-flow/Help.h"

namespace {

constexpr float kTallCameraSize = 10;
// Used on the tall camera for levels that have no entry in ScaleOfHelp.
constexpr float kTallCameraScale = 0.96f;
// The arrow bobs one world unit down and starts again.
constexpr float kArrowDrop = 1, kArrowTime = 1.5f;
// The level alone decides, so an arrow on a level outside this list, such as 13, stays still.
// Level 0, the value without a loader, is not listed either.
constexpr std::initializer_list<int> kArrowLevels = {1, 2, 3, 4, 5, 10, 12, 14, 15, 18, 20, 23, 25, 141};

// The move is relative to where the object stands, so an arrow at y 3 slides to y 2 in 1.5 seconds
// and then starts again from 3.
void Bob(engine::GameObject* object) {
    engine::NamedTweens::MoveBy(object, {.amount = {0, -kArrowDrop, 0},
                                         .time = kArrowTime,
                                         .loopType = engine::NamedLoop::Loop});
}

}  // namespace

// Consulted only when the camera size is exactly 10; at other sizes an entry here has no effect.
const std::map<int, float> HelpPopup::ScaleOfHelp = {{13, 0.9f}};

// ---- first frame ------------------------------------------------------------------------------------------

void HelpPopup::Start() {
    int level = Help::Level();
    if (JustForGetCamera* holder = JustForGetCamera::Ins()) {
        engine::Camera* camera = holder->mainCamera.Get();
        // Without a camera, or at another orthographic size, the step gets scale 1. At size 10,
        // level 13 gets 0.9 and level 12, which has no entry, gets 0.96.
        float k = 1;
        if (camera && camera->orthographicSize == kTallCameraSize) {
            auto found = ScaleOfHelp.find(level);
            k = found != ScaleOfHelp.end() ? found->second : kTallCameraScale;
        }
        transform()->SetLocalScale({k, k, k});
    }
    engine::Image* pointer = arrow.Get();
    if (!pointer) return;
    if (std::find(kArrowLevels.begin(), kArrowLevels.end(), level) != kArrowLevels.end())
        Bob(pointer->gameObject());
    // Level 25's second step points twice: the object after the arrow bobs with it.
    Help* help = Help::instance();
    // Help::step must already be 2 when this runs, because Start does not look at it again.
    if (level == 25 && help && help->step == 2) {
        engine::Transform* parent = pointer->transform()->parent();
        // The second pointer is found by child order alone, so in that template it must stay
        // directly after the arrow.
        engine::Transform* next = parent ? parent->GetChild(pointer->transform()->GetSiblingIndex() + 1) : nullptr;
        if (next) Bob(next->gameObject());
    }
}

// The swallowing_ test keeps a popup that holds no press from clearing a flag set by another one.
// After a normal release it is already false and nothing happens here.
void HelpPopup::OnDisable() {
    // A release that never comes (the step went away under the finger) must not keep the board deaf.
    if (swallowing_) Swallow(false);
}

// ---- controls ---------------------------------------------------------------------------------------------

void HelpPopup::Swallow(bool swallowed) {
    // touchIsSwallowed is one flag shared through Configure, not a count, so a single release
    // clears it however many presses came before. The popup's own flag is set even when there is
    // no Configure.
    swallowing_ = swallowed;
    if (Configure* tuning = Configure::instance()) tuning->touchIsSwallowed = swallowed;
}

// The press only takes the touches; ending the tutorial waits for SkipButtonUp. The next button is
// split the same way.
void HelpPopup::SkipButtonDown() {
    Swallow(true);
}
void HelpPopup::NextButtonDown() {
    Swallow(true);
}
void HelpPopup::MaskDown() {
    Swallow(true);
}
void HelpPopup::MaskUp() {
    Swallow(false);
}

// Touches go back first, so the board gets them even when there is no controller. The level is
// saved as shown only if GetHelpShow does not already report it.
void HelpPopup::SkipButtonUp() {
    Swallow(false);
    Help* help = Help::instance();
    if (!help) return;
    help->step = 0;
    help->SelfDisactive();
    if (GameData* data = GameData::Ins(); data && !data->GetHelpShow()) data->SaveHelpShow();
}

// Beyond giving the touches back, this acts only on step 1 of levels 1 and 13. On level 13 it adds
// "Level 13 Step 2" beside this popup and sets step to 2, so a repeated release stops at the step
// test.
void HelpPopup::NextButtonUp() {
    Swallow(false);
    Help* help = Help::instance();
    int level = Help::Level();
    if (!help || (level != 1 && level != 13) || help->step != 1) return;
    engine::GameObject* shown = Help::CreateStep(transform()->parent(), PrefabPath::LevelStep(level, 2),
                                                 "Level " + std::to_string(level) + " Step 2");
    // With no template for step 2, step 1 stays visible and the controller's state is unchanged.
    if (!shown) return;
    help->step = 2;
    // Help::Hide works on the current step, so it has to point at the new object before this one
    // goes.
    help->current = shown;
    // The old step is deactivated, not destroyed. OnDisable finds no press held, since
    // Swallow(false) ran at the top.
    gameObject()->SetActive(false);
}

// The step's controls reach the handlers by these names and no code calls them, so a changed
// string must be changed in the template data too.
void HelpPopup::Describe(engine::Reflect<HelpPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("arrow", &HelpPopup::arrow);
    r.Method("SkipButtonDown", &HelpPopup::SkipButtonDown).Method("NextButtonDown", &HelpPopup::NextButtonDown);
    r.Method("MaskDown", &HelpPopup::MaskDown).Method("SkipButtonUp", &HelpPopup::SkipButtonUp);
    r.Method("NextButtonUp", &HelpPopup::NextButtonUp).Method("MaskUp", &HelpPopup::MaskUp);
}
