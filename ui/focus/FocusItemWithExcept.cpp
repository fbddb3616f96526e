/*
 * Narrows the candidate list of a directional search before the inherited search runs. Get first
 * offers the explicit neighbour, and only when there is no active one does it subtract the
 * direction's except list through Except and search what is left.
 */
#include "ui/focus/FocusItemWithExcept.h"

#include <algorithm>

namespace Tessel::Focus {

void FocusItemWithExcept::Describe(engine::Reflect<FocusItemWithExcept>& r) {
    r.Base<FocusItem>();
    r.Field("LeftExcept", &FocusItemWithExcept::LeftExcept)
        .Field("RightExcept", &FocusItemWithExcept::RightExcept)
        .Field("UpExcept", &FocusItemWithExcept::UpExcept)
        .Field("DownExcept", &FocusItemWithExcept::DownExcept);
}

// Entries are compared by the object they point to: {a, b, c} without {b, x} gives {a, c}. The
// cost is the product of both lengths.
FocusList FocusItemWithExcept::Except(const FocusList& l, const FocusList& r) {
    FocusList out;
    for (const auto& item : l)
        if (std::none_of(r.begin(), r.end(), [&](const auto& x) { return x.Get() == item.Get(); }))
            out.push_back(item);
    return out;
}

FocusItem* FocusItemWithExcept::Get(FocusDirType dir, const FocusList* list) {
    // Returning this means "stay here", because Focus ignores the item it already has.
    if (!list || Disabled(dir)) return this;
    // The explicit neighbour keeps the preferred-focus mark here.
    if (FocusItem* next = Explicit(dir); next && next->IsActive()) return next;
    // The except lists do not apply to the explicit neighbour above.
    const FocusList& except = dir == FocusDirType::Left    ? LeftExcept
                              : dir == FocusDirType::Right ? RightExcept
                              : dir == FocusDirType::Up    ? UpExcept
                                                           : DownExcept;
    const FocusList rest = Except(*list, except);
    return SearchOrSelf(dir, &rest);
}

}  // namespace Tessel::Focus
