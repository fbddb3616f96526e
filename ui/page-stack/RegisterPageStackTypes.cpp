#include "ui/page-stack/RegisterPageStackTypes.h"

#include "engine/core/Reflect.h"
#include "ui/page-stack/UIBehaviour.h"
#include "ui/page-stack/UIMod.h"

namespace TesselUI {

void RegisterPageStackTypes() {
    engine::TypeRegistry::Register<UIPool>("UIPool");
    engine::TypeRegistry::Register<UIStack>("UIStack");
    engine::TypeRegistry::Register<UIMod<>>("UIMod");
    engine::TypeRegistry::Register<UIBehaviour>("UIBehaviour");
}

}  // namespace TesselUI
