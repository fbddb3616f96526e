#pragma once
// Action points (lives) as the saved progress and the level screens use them. The default holds none and
// ignores changes.

#include <cstdint>

class IActionPointManager {
public:
    virtual ~IActionPointManager() = default;
    /// Unlimited action points are running.
    virtual bool IsInfiniteAP() const { return false; }
    virtual int CurrentAP() const { return 0; }
    /// Elapsed seconds of the current regeneration period.
    virtual int64_t ModTime() const { return 0; }
    virtual void SetModTime(int64_t seconds) { (void)seconds; }
    /// isLimit false: points become current + point clamped to 0..1000, stored and announced; isLimit
    /// true is the regeneration form (capped at 30). iscutfrom30 also restarts the regeneration period.
    virtual void AddAP(bool isLimit, int point, bool iscutfrom30) {
        (void)isLimit;
        (void)point;
        (void)iscutfrom30;
    }
};
