#pragma once
// UIBehaviour: base of the game's dialogs. Every notification does nothing here; a dialog overrides the
// ones it needs. A dialog that wants its open arguments as typed parameters also declares an OnUIShowArgs
// (see UIShowArgs.h).

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "ui/page-stack/IUIPoolBehaviour.h"
#include "ui/page-stack/IUIStackBehaviour.h"

namespace TesselUI {

class UIBehaviour : public engine::Behaviour, public IUIStackBehaviour, public IUIPoolBehaviour {
public:
    void OnUISpawned() override {}
    void OnUIDespawn() override {}
    void OnUIShow(const UIArgs& args) override { (void)args; }
    void OnUIClose() override {}
    void OnUIPause(bool cover) override { (void)cover; }
    void OnUIResume(bool fromCover) override { (void)fromCover; }

    static void Describe(engine::Reflect<UIBehaviour>& r) { r.Base<engine::Behaviour>(); }
};

}  // namespace TesselUI
