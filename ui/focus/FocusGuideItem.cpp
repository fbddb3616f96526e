/*
 * Runs OnGetFocus without the base's ClickEnable test, then clears the event system's selection as
 * the base does.
 */
#include "ui/focus/FocusGuideItem.h"

#include "engine/ui/EventSystem.h"

namespace Tessel::Focus {

void FocusGuideItem::OnFocused() {
    if (OnGetFocus) OnGetFocus();
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

}  // namespace Tessel::Focus
