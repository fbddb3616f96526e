#pragma once
// HelpPopup: on tutorial step templates. Its skip, next and mask handlers are bound to the step's controls
// (through PointerCalls); no code calls them. On its first frame it scales the step to the board camera and
// sets the step's arrow bobbing.
//
// A press on any of its controls takes the touches from the board (Configure::touchIsSwallowed) until the
// release; a popup that goes away in between gives them back.

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

class HelpPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Image> arrow;  // the step's pointing arrow; may be absent

    /// Per-level scale of a step on the tall board camera (orthographic size 10); 0.96 elsewhere.
    static const std::map<int, float> ScaleOfHelp;

    void SkipButtonDown();
    void NextButtonDown();
    void MaskDown();
    void SkipButtonUp();
    void NextButtonUp();
    void MaskUp();

    void Start() override;
    void OnDisable() override;

    static void Describe(engine::Reflect<HelpPopup>& r);

private:
    void Swallow(bool swallowed);
    bool swallowing_ = false;  // this popup set touchIsSwallowed and owes its clearing
};
