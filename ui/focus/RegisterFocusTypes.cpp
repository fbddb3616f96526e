/*
 * Fills the engine's type registry with the focus navigation components, pairing each C++ type
 * with the text it is looked up by. The function is one flat run of registrations without state of
 * its own, so a single call enters the complete set. A new focus component needs its header
 * included here and a line in the function to be found by name.
 */
#include "ui/focus/RegisterFocusTypes.h"

#include "engine/core/Reflect.h"
#include "ui/focus/DisableOnFocusable.h"
#include "ui/focus/EnableOnFocusable.h"
#include "ui/focus/FocusCancelItem.h"
#include "ui/focus/FocusDemo.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusGridCellItem.h"
#include "ui/focus/FocusGuideItem.h"
#include "ui/focus/FocusHomeItem.h"
#include "ui/focus/FocusInputItem.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusItemMulti.h"
#include "ui/focus/FocusItemPress.h"
#include "ui/focus/FocusItemWithExcept.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusMenuItem.h"
#include "ui/focus/FocusRoot.h"
#include "ui/focus/FocusScrollViewButton.h"
#include "ui/focus/FocusScrollViewFix.h"
#include "ui/focus/FocusScrollViewItem.h"
#include "ui/focus/FocusShieldCancelItem.h"

namespace Tessel::Focus {

// Has to run before the first lookup by name of one of these types.
void RegisterFocusTypes() {
    using engine::TypeRegistry;
    // The text is a key separate from the class name: after a class is renamed, its old text must
    // stay as long as stored templates use it.
    TypeRegistry::Register<FocusRoot>("FocusRoot");
    TypeRegistry::Register<FocusManager>("FocusManager");
    TypeRegistry::Register<FocusInputListener>("FocusInputListener");
    // FocusItem has no include of its own above; its declaration comes in through the other focus
    // headers.
    TypeRegistry::Register<FocusItem>("FocusItem");
    TypeRegistry::Register<FocusItemMulti>("FocusItemMulti");
    TypeRegistry::Register<FocusItemWithExcept>("FocusItemWithExcept");
    TypeRegistry::Register<FocusItemPress>("FocusItemPress");
    TypeRegistry::Register<FocusInputItem>("FocusInputItem");
    TypeRegistry::Register<FocusGuideItem>("FocusGuideItem");
    TypeRegistry::Register<FocusCancelItem>("FocusCancelItem");
    TypeRegistry::Register<FocusShieldCancelItem>("FocusShieldCancelItem");
    TypeRegistry::Register<FocusMenuItem>("FocusMenuItem");
    TypeRegistry::Register<FocusHomeItem>("FocusHomeItem");
    TypeRegistry::Register<EnableOnFocusable>("EnableOnFocusable");
    TypeRegistry::Register<DisableOnFocusable>("DisableOnFocusable");
    TypeRegistry::Register<FocusScrollViewFix>("FocusScrollViewFix");
    TypeRegistry::Register<FocusScrollViewItem>("FocusScrollViewItem");
    TypeRegistry::Register<FocusScrollViewButton>("FocusScrollViewButton");
    TypeRegistry::Register<FocusGridCellItem>("FocusGridCellItem");
    TypeRegistry::Register<FocusFinger>("FocusFinger");
    TypeRegistry::Register<FocusDemo>("FocusDemo");
}

}  // namespace Tessel::Focus
