/*
 * Sets its object's active state to the opposite of FocusManager's Enable().
 */
#include "ui/focus/DisableOnFocusable.h"

#include "engine/core/GameObject.h"
#include "ui/focus/FocusManager.h"

namespace Tessel::Focus {

void DisableOnFocusable::OnEnable() {
    gameObject()->SetActive(!FocusManager::Ins()->Enable());
}

}  // namespace Tessel::Focus
