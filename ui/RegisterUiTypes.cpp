#include "ui/RegisterUiTypes.h"

#include "ui/page-stack/RegisterPageStackTypes.h"
#include "ui/widgets/Atlas.h"

void RegisterUiTypes() {
    TesselUI::Atlas::Register();
    TesselUI::RegisterPageStackTypes();
}
