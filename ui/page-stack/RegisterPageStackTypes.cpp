/*
 * Enters the page stack's component classes in the engine's type registry, each under a text key,
 * in one call without state of its own. The working classes and the demonstration screens go in
 * together.
 */
#include "ui/page-stack/RegisterPageStackTypes.h"

#include "engine/core/Reflect.h"
#include "ui/page-stack/ActivePanelDialog.h"
#include "ui/page-stack/MsgTest.h"
#include "ui/page-stack/MyCell.h"
#include "ui/page-stack/MyController.h"
#include "ui/page-stack/TestUIGreyOut.h"
#include "ui/page-stack/UIBehaviour.h"
#include "ui/page-stack/UIMod.h"
#include "ui/page-stack/UIPoolTest.h"
#include "ui/page-stack/UIStackTest.h"

namespace TesselUI {

void RegisterPageStackTypes() {
    engine::TypeRegistry::Register<UIPool>("UIPool");
    engine::TypeRegistry::Register<UIStack>("UIStack");
    // Only the plain module is entered; a concrete module class built on the UIMod template is a
    // separate type and needs a registration of its own.
    engine::TypeRegistry::Register<UIMod<>>("UIMod");
    engine::TypeRegistry::Register<UIBehaviour>("UIBehaviour");
    // The demonstration screens.
    engine::TypeRegistry::Register<MsgTest>("MsgTest");
    engine::TypeRegistry::Register<ActivePanelDialog>("ActivePanelDialog");
    engine::TypeRegistry::Register<UIStackTest>("UIStackTest");
    engine::TypeRegistry::Register<UIPoolTest>("UIPoolTest");
    engine::TypeRegistry::Register<TestUIGreyOut>("TestUIGreyOut");
    engine::TypeRegistry::Register<MyController>("MyController");
    engine::TypeRegistry::Register<MyCell>("MyCell");
}

}  // namespace TesselUI
