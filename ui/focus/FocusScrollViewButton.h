#pragma once
// FocusScrollViewButton: a focus item inside a scrolling list. Gaining the focus scrolls its row into view;
// losing it stops the content where it is. Its search has a narrower cone and favours the buttons of rows of
// the same list.

#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusScrollViewItem.h"

namespace Tessel::Focus {

class FocusScrollViewButton : public FocusItem {
public:
    engine::Ref<FocusScrollViewItem> mItem;

    static void Describe(engine::Reflect<FocusScrollViewButton>& r);

    void OnEnable() override;
    void OnLostFocuse() override;
    FocusItem* Search(engine::Vector3 dir, const FocusList* list) override;
    void OnFocused() override;

private:
    bool found_ = false;
};

}  // namespace Tessel::Focus
