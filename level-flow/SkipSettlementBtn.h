#pragma once
// SkipSettlementBtn: the button shown during bonus time that ends it at once. The board shows it when the
// moves left start turning into specials and hides it when the win popup opens; a tap scores a fixed amount
// for every move and special piece left and opens the win popup. One per Play scene (Ins()); the board
// reaches it through BoardServices::SkipSettlementBtn().

#include "board/services/ISkipSettlementBtn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "framework/Singleton.h"

class SkipSettlementBtn : public Singleton<SkipSettlementBtn>, public ISkipSettlementBtn {
public:
    /// Where the booster bar goes (local y) while the button shows, and how long it takes.
    static constexpr float kBottomOutY = -1500, kBottomOutTime = 0.8f;

    /// Score per move and per special piece left.
    int defaultScore = 180;
    engine::Ref<engine::GameObject> jumpGameBtn;  // the skip button
    engine::Ref<engine::GameObject> bottom;       // the booster bar area, moved out of view with the button

    void SetButtonState(bool active) override;
    /// Bound to jumpGameBtn.
    void OnClick();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::Reflect<SkipSettlementBtn>& r);
};
