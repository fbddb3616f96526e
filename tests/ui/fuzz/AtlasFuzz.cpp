// Feeds outside bytes to the atlas reader (a downloaded patch may replace an atlas file). Nothing may crash
// or hang; a bad file is logged and gives no atlas, and a good one answers GetSprite for every name it has.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "ui/RegisterUiTypes.h"
#include "ui/widgets/Atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::AssetLoader loader = [] {
        engine::Log::SetConsole(false);
        RegisterUiTypes();
        engine::AssetLoader found;
        engine::AssetLoaders::Find(".atlas.json", typeid(TesselUI::Atlas), &found);
        return found;
    }();
    static const auto texture = engine::Texture2D::Solid(64, 64, 0xFFFFFFFFu);
    std::vector<uint8_t> bytes(data, data + size);
    engine::AssetSource source;
    source.path = "Atlases/Fuzz";
    source.fileName = "Atlases/Fuzz.atlas.json";
    source.bytes = &bytes;
    source.resolve = [](const std::string&, std::type_index) -> std::shared_ptr<engine::Asset> {
        return texture;
    };
    auto atlas = std::dynamic_pointer_cast<TesselUI::Atlas>(loader.load(source));
    if (atlas)
        for (const std::string& name : atlas->SpriteNames) atlas->GetSprite(name);
    return 0;
}
