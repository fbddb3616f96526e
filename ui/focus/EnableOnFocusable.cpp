/*
 * Copies FocusManager's Enable() into its object's active state on being enabled.
 */
#include "ui/focus/EnableOnFocusable.h"

#include "engine/core/GameObject.h"
#include "ui/focus/FocusManager.h"

namespace Tessel::Focus {

void EnableOnFocusable::OnEnable() {
    gameObject()->SetActive(FocusManager::Ins()->Enable());
}

}  // namespace Tessel::Focus
