/*
 * Puts a list of neighbours per direction between the single explicit neighbour and the search.
 * Get keeps the base order, with the disable flag first, and reuses the base helpers for the rest.
 */
#include "ui/focus/FocusItemMulti.h"

namespace Tessel::Focus {

void FocusItemMulti::Describe(engine::Reflect<FocusItemMulti>& r) {
    r.Base<FocusItem>();
    r.Field("Lefts", &FocusItemMulti::Lefts)
        .Field("Rights", &FocusItemMulti::Rights)
        .Field("Ups", &FocusItemMulti::Ups)
        .Field("Downs", &FocusItemMulti::Downs);
}

FocusItem* FocusItemMulti::FindTheItem(const FocusList& items) {
    // List order is priority: with the first entry inactive and the second active, the second is
    // returned.
    for (const auto& r : items)
        if (FocusItem* i = r.Get(); i && i->IsActive()) return i;
    return nullptr;
}

FocusItem* FocusItemMulti::Get(FocusDirType dir, const FocusList* list) {
    if (!list || Disabled(dir)) return this;
    if (FocusItem* next = Explicit(dir); next && next->IsActive()) {
        ReleaseFirst();
        return next;
    }
    // Downs also takes any value that is not one of the other three.
    const FocusList& many = dir == FocusDirType::Left    ? Lefts
                            : dir == FocusDirType::Right ? Rights
                            : dir == FocusDirType::Up    ? Ups
                                                         : Downs;
    if (!many.empty()) {
        ReleaseFirst();
        // A list with no usable entry falls through to the search, just like an empty one.
        if (FocusItem* found = FindTheItem(many)) return found;
    }
    return SearchOrSelf(dir, list);
}

}  // namespace Tessel::Focus
