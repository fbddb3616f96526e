#pragma once
// TweenOnUIShow: a dialog's entrance. Each time its dialog shows, every tween component of its object starts
// again from its beginning, forward.

#include "engine/core/Reflect.h"
#include "ui/page-stack/UIBehaviour.h"

namespace GameClient {

class TweenOnUIShow : public TesselUI::UIBehaviour {
public:
    void OnUIShow(const TesselUI::UIArgs& args) override;

    static void Describe(engine::Reflect<TweenOnUIShow>& r) { r.Base<TesselUI::UIBehaviour>(); }
};

}  // namespace GameClient
