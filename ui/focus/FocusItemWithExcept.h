#pragma once
// FocusItemWithExcept: a focus item whose search leaves out listed candidates per direction.

#include "ui/focus/FocusItem.h"

namespace Tessel::Focus {

class FocusItemWithExcept : public FocusItem {
public:
    FocusList LeftExcept, RightExcept, UpExcept, DownExcept;

    static void Describe(engine::Reflect<FocusItemWithExcept>& r);

    FocusItem* Get(FocusDirType dir, const FocusList* list) override;
    /// The entries of `l` that are not in `r`, in their order.
    static FocusList Except(const FocusList& l, const FocusList& r);
};

}  // namespace Tessel::Focus
