#pragma once
// IAnswersBackKey: a component that acts on an Escape release by itself (a dialog's back button). The focus
// path does not click such an element for the same release, so one Back closes one dialog.

namespace Tessel::Focus {

class IAnswersBackKey {
public:
    virtual ~IAnswersBackKey() = default;
    /// Whether it acts on this frame's Escape release by itself.
    virtual bool AnswersEscape() const = 0;
};

}  // namespace Tessel::Focus
