#pragma once
// FocusItemMulti: a focus item with several explicit neighbours per direction; the first one that can take
// the focus wins, else the search decides.

#include "ui/focus/FocusItem.h"

namespace Tessel::Focus {

class FocusItemMulti : public FocusItem {
public:
    FocusList Lefts, Rights, Ups, Downs;

    static void Describe(engine::Reflect<FocusItemMulti>& r);

    FocusItem* Get(FocusDirType dir, const FocusList* list) override;
    /// The first entry that exists and is active, or null.
    static FocusItem* FindTheItem(const FocusList& items);
};

}  // namespace Tessel::Focus
