#pragma once
// The stars collected in one group of ten levels (the last group may be shorter).

struct LevelStar {
    int Start;    // first level of the group
    int End;      // last level
    int StarNum;  // stars collected in the group

    LevelStar(int start, int end, int starNum) : Start(start), End(end), StarNum(starNum) {}
};
