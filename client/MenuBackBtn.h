#pragma once
// A back button of the boot menu's dialogs: a click, or the back key (Escape) released in a frame, closes
// the top dialog of the boot menu's stack (destroying it when `destroy` is set). The key is ignored while
// `dontRespondToEscapeKey` is set.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/focus/IAnswersBackKey.h"

namespace GameClient {

class MenuBackBtn : public engine::Behaviour,
                    public engine::IPointerClickHandler,
                    public Tessel::Focus::IAnswersBackKey {
public:
    bool destroy = true;
    bool dontRespondToEscapeKey = false;

    void OnPointerClick(engine::PointerEventData& data) override;
    void Update() override;
    /// It closes its dialog on Escape by itself, so the focus path does not click it again.
    bool AnswersEscape() const override { return !dontRespondToEscapeKey && isActiveAndEnabled(); }
    static void Describe(engine::Reflect<MenuBackBtn>& r);

private:
    void Back();
};

}  // namespace GameClient
