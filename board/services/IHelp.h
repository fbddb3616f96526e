#pragma once
// IHelp: the in-level tutorial (`Help.instance`, level-flow) as the board reaches it through BoardServices.
// The stand-in is a tutorial that is never active: step 0, help false, every call ignored.

class IHelp {
public:
    virtual ~IHelp() = default;
    /// The step last shown; 0 before the first and after the tutorial ends (the swap input reads it).
    virtual int step() const = 0;
    /// While true the board asks for the next step at the end of a turn instead of its hint check.
    virtual bool help() const = 0;
    /// Whether the tutorial's object is active in the scene (a swap back only reaches an active tutorial).
    virtual bool IsObjectActive() const = 0;
    /// Shows the next step, or ends the tutorial.
    virtual void Show() = 0;
    /// Hides the current step (every swap start, tutorial boosters).
    virtual void Hide() = 0;
    /// A swap was given back while the tutorial is active.
    virtual void HideOnSwapBack() = 0;
};
