#pragma once
// MsgTest: a demonstration component that logs every pool and stack notification its object receives,
// each line starting with the object's name (" OnUIShow : " followed by the argument texts run together,
// " OnUIPause True", " OnUIResumeFalse", " OnUIClose", " OnUISpawned", " OnUIDespawn").

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "ui/page-stack/IUIPoolBehaviour.h"
#include "ui/page-stack/IUIStackBehaviour.h"

namespace TesselUI {

class MsgTest : public engine::Behaviour, public IUIStackBehaviour, public IUIPoolBehaviour {
public:
    void OnUIShow(const UIArgs& args) override;
    void OnUIClose() override;
    void OnUIPause(bool cover) override;
    void OnUIResume(bool fromCover) override;
    void OnUISpawned() override;
    void OnUIDespawn() override;

    static void Describe(engine::Reflect<MsgTest>& r) { r.Base<engine::Behaviour>(); }
};

}  // namespace TesselUI
