#include "ui/RegisterUiTypes.h"

#include "ui/widgets/Atlas.h"

void RegisterUiTypes() {
    TesselUI::Atlas::Register();
}
