#pragma once
// ISkipSettlementBtn: the bonus-time skip button (`SkipSettlementBtn.Ins`, level-flow) as the board reaches
// it through BoardServices. The stand-in shows nothing.

class ISkipSettlementBtn {
public:
    virtual ~ISkipSettlementBtn() = default;
    /// Shows (bonus time has begun) or hides (the level is won) the skip button.
    virtual void SetButtonState(bool active) = 0;
};
