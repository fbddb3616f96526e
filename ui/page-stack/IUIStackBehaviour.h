#pragma once
// The stack notifications a component on a dialog instance's root object receives (see UIStack.h for
// when each comes).

#include "ui/page-stack/UIArgs.h"

namespace TesselUI {

class IUIStackBehaviour {
public:
    virtual ~IUIStackBehaviour() = default;
    /// The group was opened by Cover or Overlay; `args` is the list the caller gave.
    virtual void OnUIShow(const UIArgs& args) = 0;
    /// The group is closing (Back or BackTo).
    virtual void OnUIClose() = 0;
    /// Covered by a new page (`cover` true) or overlaid by a group on the same page (false).
    virtual void OnUIPause(bool cover) = 0;
    /// Uncovered (`fromCover` true) or the group over it closed (false).
    virtual void OnUIResume(bool fromCover) = 0;
};

}  // namespace TesselUI
