#pragma once
// UIPage: the groups of one page, bottom first. A page on the stack is never empty.

#include <list>
#include <memory>

#include "ui/page-stack/UIGroup.h"

namespace TesselUI {

class UIPage {
public:
    std::list<std::shared_ptr<UIGroup>> Groups;

    /// The top group, or null.
    std::shared_ptr<UIGroup> Last() const { return Groups.empty() ? nullptr : Groups.back(); }
    bool Contains(const UIGroup* group) const;
    /// Unlinks `group` when it is on this page.
    void Remove(const UIGroup* group);

    /// OnUIPause(true) / OnUIResume(true) to every item of every group, bottom group first.
    void SendBeenCover() const;
    void SendDeCover() const;
    /// Activates or deactivates every instance of the page, bottom group first.
    void SetInstancesActive(bool active) const;
};

}  // namespace TesselUI
