// Feeds outside bytes to the template and scene reader with the UI framework's types registered (page
// stacks, dialogs, the display widgets, screen masks, mesh holders and scene tools, the demonstration
// components and their template and reference fields), so a patched dialog template is read field by field.
// Nothing may crash or hang; refusals are logged and ignored.

#include <cstdint>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/world/WorldTypes.h"
#include "ui/RegisterUiTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::SetConsole(false);
        engine::RegisterWorldTypes();
        engine::RegisterUiTypes();
        RegisterUiTypes();
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Template::Parse(text, "fuzz.prefab.json", {}, engine::Template::Kind::Template);
    engine::Template::Parse(text, "fuzz.scene.json", {}, engine::Template::Kind::Scene);
    return 0;
}
