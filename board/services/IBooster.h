#pragma once
// IBooster: the in-level booster bar (`Booster.instance`, level-flow) as the board reaches it through
// BoardServices. The stand-in places nothing and spends nothing.

class IBooster {
public:
    virtual ~IBooster() = default;
    /// Places the begin boosters chosen before the level (board start, after the board is built).
    virtual void SetBeginBooster() = 0;
    /// The armed booster has acted on the board: spend one unit and disarm it.
    virtual void BoosterComplete() = 0;
};
