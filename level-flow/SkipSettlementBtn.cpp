/*
 * Ends bonus time on a tap by turning what is left on the board into score and opening the win
 * popup. Awake and OnDestroy tie the button's entry in BoardServices to the component's life, and
 * SetButtonState shows or hides it.
 */
#include "level-flow/SkipSettlementBtn.h"

#include "board/Board.h"
#include "board/services/BoardServices.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game-data/events/StatEvent.h"

void SkipSettlementBtn::Awake() {
    Singleton<SkipSettlementBtn>::Awake();
    BoardServices::SetSkipSettlementBtn(this);
}

void SkipSettlementBtn::OnDestroy() {
    BoardServices::ResetSkipSettlementBtn(this);
    Singleton<SkipSettlementBtn>::OnDestroy();
}

void SkipSettlementBtn::SetButtonState(bool active) {
    if (engine::GameObject* button = jumpGameBtn.Get()) button->SetActive(active);
    // Hiding the button does not bring the bar back.
    if (!active) return;
    if (engine::GameObject* bar = bottom.Get())
        engine::Tweens::LocalMoveY(bar->transform(), kBottomOutY, kBottomOutTime);
}

void SkipSettlementBtn::OnClick() {
    Board* board = Board::Ins();
    if (!board) return;
    // Three moves and two special pieces make 5, which adds 5 * 180 = 900 at the default score.
    int left = board->moveLeft + static_cast<int>(board->GetAllSpecialItems().size());
    board->score += defaultScore * left;
    // The bar is given the new total before the win popup opens.
    BoardServices::UITop().UpdateProgressBar(board->score);
    board->ShowWinPopup();
    GameClient::StatEvent::点击跳过.Trigger();
}

void SkipSettlementBtn::Describe(engine::Reflect<SkipSettlementBtn>& r) {
    r.Base<engine::Behaviour>();
    r.Field("defaultScore", &SkipSettlementBtn::defaultScore)
        .Field("jumpGameBtn", &SkipSettlementBtn::jumpGameBtn)
        .Field("bottom", &SkipSettlementBtn::bottom);
    r.Method("SetButtonState", &SkipSettlementBtn::SetButtonState).Method("OnClick", &SkipSettlementBtn::OnClick);
}
