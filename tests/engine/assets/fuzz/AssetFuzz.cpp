// Feeds outside bytes to the bundle reader (and every file a bundle that opens holds to its loader) and to
// the template reader. Nothing may crash or hang; refusals are logged and ignored.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/AssetTestTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::SetConsole(false);
        assettest::RegisterAssetTestTypes();  // so that field values are read too
        return true;
    }();
    (void)quiet;
    std::vector<uint8_t> bytes(data, data + size);
    if (auto bundle = engine::AssetBundle::LoadFromMemory(bytes, "fuzz"))
        for (const auto& e : bundle->entries()) bundle->LoadAsset(e.path, typeid(engine::Asset));
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Template::Parse(text, "fuzz.prefab.json", {}, engine::Template::Kind::Template);
    engine::Template::Parse(text, "fuzz.scene.json", {}, engine::Template::Kind::Scene);
    return 0;
}
