#pragma once
// Help: the tutorial controller of a scene (one in the Play scene, one on the map with `onMap` set). Its
// children are the step objects, instances of "Prefabs/PlayScene/Help/Level<L>Step<n>" (on the map
// "...Level<L>BeginStep<n>"). The board asks it for the next step when a level opens and at the end of each
// turn while `help` is set, reads `step` to allow only the step's one swap, and calls Hide at every swap
// start. A level's tutorial shows only while the level is at least the opened one and until the level is in
// the saved help-shown list.
//
// The first live controller of a scene is `instance()`; a second one destroys its own object. The board
// reaches it through BoardServices (a small seam component on the same object).
//
// Sections: fields, calls from the board and the level screens, lifecycle.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

class Help : public engine::Behaviour {
public:
    // ---- fields ----
    int step = 0;                          // the step last shown; 0 before the first and after the end
    engine::Ref<engine::GameObject> current;  // the step object shown last
    bool help = false;                     // the tutorial is active: the board asks for steps
    bool onMap = false;                    // set in the map scene's data

    /// The live controller of the current scene, or null.
    static Help* instance() { return instance_.Get(); }

    // ---- calls from the board and the level screens ----
    /// Shows the next in-level step, or ends the tutorial when it is not to be shown.
    void Show();
    /// Shows the begin-booster step over the pre-level popup (levels 10, 20, 23).
    void ShowOnMap();
    /// Hides the current step; ends the tutorial on the levels that one action completes.
    void Hide();
    /// A swap was given back: ends the tutorial of levels 2 and 3.
    void HideOnSwapBack();
    /// Ends the tutorial: starts the board's hint check (when there is a board), clears `help` and
    /// deactivates the controller with its steps.
    void SelfDisactive();

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Reflect<Help>& r);

    /// The level the tutorial follows (the loaded level; 0 without a loader).
    static int Level();
    /// Instances the step template at `path` as a child named `name`, keeping its world placement, at local
    /// scale 1. Null (logged) when the template is missing.
    static engine::GameObject* CreateStep(engine::Transform* parent, const std::string& path,
                                          const std::string& name);

private:
    /// Whether the tutorial of the loaded level is past: below the opened level, or already shown.
    static bool AlreadyPassed();

    static inline engine::Ref<Help> instance_;
};
