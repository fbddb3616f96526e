#include "ui/widgets/Atlas.h"

#include <algorithm>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "framework/resources/AtlasHook.h"

namespace TesselUI {

std::shared_ptr<engine::Sprite> Atlas::GetSprite(const std::string& spriteName) const {
    auto it = Dics_.find(spriteName);
    return it == Dics_.end() ? nullptr : it->second;
}

void Atlas::OnAfterDeserialize() {
    Dics_.clear();
    if (Sprites.empty()) return;
    // Both lists come from data: a shorter one must not be read past its end.
    if (SpriteNames.size() != Sprites.size())
        engine::Debug::LogError("Atlas " + name + ": " + std::to_string(Sprites.size()) + " sprites but " +
                                std::to_string(SpriteNames.size()) +
                                " names; the unpaired ones are left out");
    const size_t n = std::min(Sprites.size(), SpriteNames.size());
    for (size_t i = 0; i < n; ++i) {
        if (!Sprites[i]) {
            engine::Debug::LogError("null sprite for " + SpriteNames[i]);
            continue;
        }
        Dics_.emplace(SpriteNames[i], Sprites[i]);  // a repeated name keeps the first
    }
}

namespace {

std::shared_ptr<engine::Asset> LoadAtlas(const engine::AssetSource& source) {
    // The file is the engine's sprite sheet; its own loader reads it (and logs what is wrong with it).
    engine::AssetLoader sheetLoader;
    if (!engine::AssetLoaders::Find(".atlas.json", typeid(engine::SpriteAtlas), &sheetLoader)) return nullptr;
    auto sheet = std::dynamic_pointer_cast<engine::SpriteAtlas>(sheetLoader.load(source));
    if (!sheet) return nullptr;
    auto atlas = std::make_shared<Atlas>();
    for (const auto& sprite : sheet->sprites) {
        atlas->Sprites.push_back(sprite);
        atlas->SpriteNames.push_back(sprite ? sprite->name : std::string());
    }
    atlas->OnAfterDeserialize();
    return atlas;
}

}  // namespace

void Atlas::Register() {
    engine::AssetLoaders::Register<Atlas>(".atlas.json", "Atlas", LoadAtlas);
    AtlasHook::Set(
        typeid(Atlas),
        [](const engine::Asset& asset, const std::string& spriteName) -> std::shared_ptr<engine::Sprite> {
            auto* atlas = dynamic_cast<const Atlas*>(&asset);
            return atlas ? atlas->GetSprite(spriteName) : nullptr;
        });
}

}  // namespace TesselUI
