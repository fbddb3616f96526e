#pragma once
// IUITop: what the board knows of the in-level display `UITop` (level-flow). The display keeps its own count
// of the moves shown and follows the board only through these calls. Reached as BoardServices::UITop()
// (UITop.Ins) or through the board's scene field.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

class IUITop : public engine::Behaviour {
public:
    /// The moves label; its position is where flying rewards land. Absent on the stand-in.
    engine::Ref<engine::Text> movesText;

    /// Moves given during a level (keep playing, the five-moves piece, the VIP gift): ring effect, moves +=
    /// count.
    virtual void SetAddMoves(int count) = 0;
    /// One move spent: by a swap (`effect` false, may show the low-moves tip) or in bonus time (true, ring).
    virtual void DecreaseMoves(bool effect) = 0;
    /// Counts the score label up to `score`.
    virtual void UpdateScoreAmount(int score) = 0;
    /// Moves the star bar to `score` and turns the star marks it reached gold.
    virtual void UpdateProgressBar(int score) = 0;

    static void Describe(engine::Reflect<IUITop>& r) {
        r.Field("movesText", &IUITop::movesText);
        r.Method("SetAddMoves", &IUITop::SetAddMoves).Method("DecreaseMoves", &IUITop::DecreaseMoves);
        r.Method("UpdateScoreAmount", &IUITop::UpdateScoreAmount);
        r.Method("UpdateProgressBar", &IUITop::UpdateProgressBar);
    }
};
