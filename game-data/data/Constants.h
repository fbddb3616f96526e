#pragma once
// Fixed numbers of the meta-game.

struct Constants {
    static constexpr int PassLevelGetAP = 5;     // action points for a level's first three-star result
    static constexpr int PassLevelConsume = -5;  // action points a level costs
    static constexpr int CheastCD = 420;         // seconds between airdrop chests
    static constexpr int LockedStar = 85;        // stars the thirty levels before a locked block must hold
    static constexpr int ActonPointCD = 420;     // seconds per regenerated action point
};
