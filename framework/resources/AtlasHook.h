#pragma once
// Sprites by name out of the UI framework's atlas, for framework code (the localised image component) that
// sits below the UI library and cannot name its Atlas type. The UI library fills the hook when it registers
// its types; until then atlases cannot be asked for and every lookup gives null.
//
//   auto atlas = LResources::Load(atlasPath, AtlasHook::AtlasType());   // the UI framework's atlas asset
//   std::shared_ptr<engine::Sprite> sprite = AtlasHook::GetSprite(atlas, spriteName);

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/Sprite.h"
#include "engine/core/Asset.h"

class AtlasHook {
public:
    using GetSpriteFn = std::function<std::shared_ptr<engine::Sprite>(const engine::Asset& atlas,
                                                                      const std::string& spriteName)>;

    /// Called once by the UI library: its atlas asset type and how to take a sprite from one.
    static void Set(std::type_index atlasType, GetSpriteFn getSprite);
    static bool IsSet();
    /// The atlas asset type to load by path; engine::Asset while the hook is not set.
    static std::type_index AtlasType();
    /// The atlas's sprite of that name; null for a null atlas, a name it lacks, or an unset hook.
    static std::shared_ptr<engine::Sprite> GetSprite(const std::shared_ptr<engine::Asset>& atlas,
                                                     const std::string& spriteName);
};
