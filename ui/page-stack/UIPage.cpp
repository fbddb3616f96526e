/*
 * Passes page-wide notifications and activation on to the page's groups, bottom first, and finds
 * or unlinks a group by its address.
 */
#include "ui/page-stack/UIPage.h"

#include <algorithm>
#include <vector>

namespace TesselUI {

namespace {

// A notification may open or close groups: walk a snapshot.
template <class F>
void EachGroup(const std::list<std::shared_ptr<UIGroup>>& groups, F&& call) {
    // The copied pointers also keep each group alive: one unlinked halfway through the walk still
    // gets its call, while one added meanwhile is not visited.
    std::vector<std::shared_ptr<UIGroup>> snapshot(groups.begin(), groups.end());
    for (const auto& group : snapshot) call(*group);
}

}  // namespace

bool UIPage::Contains(const UIGroup* group) const {
    return std::any_of(Groups.begin(), Groups.end(), [group](const auto& g) { return g.get() == group; });
}

void UIPage::Remove(const UIGroup* group) {
    // Without a match the list stays as it is.
    Groups.remove_if([group](const auto& g) { return g.get() == group; });
}

void UIPage::SendBeenCover() const {
    EachGroup(Groups, [](const UIGroup& g) { g.SendBeenCover(); });
}

void UIPage::SendDeCover() const {
    EachGroup(Groups, [](const UIGroup& g) { g.SendDeCover(); });
}

void UIPage::SetInstancesActive(bool active) const {
    EachGroup(Groups, [active](const UIGroup& g) { g.SetInstancesActive(active); });
}

}  // namespace TesselUI
