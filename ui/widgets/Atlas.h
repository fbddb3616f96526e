#pragma once
// Atlas: a resource asset that gives sprites by name. Its content is a list of sprites and a parallel list
// of their names; when it is loaded it builds its name table (the first sprite of a name wins; a missing
// sprite is logged "null sprite for " + name and left out). Screens load it by path through the resource
// loaders (UResources / LResources, patches first) and ask GetSprite.
//
// File: "<path>.atlas.json", the engine's sprite sheet (one picture and its named rectangles); the sheet's
// sprites in file order are the atlas's sprites.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Asset.h"

namespace TesselUI {

class Atlas : public engine::Asset {
public:
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    std::vector<std::string> SpriteNames;  // SpriteNames[i] names Sprites[i]

    /// The sprite of that name (compared exactly), or null; never logs.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& spriteName) const;
    /// The after-load step: builds the name table from Sprites and SpriteNames.
    void OnAfterDeserialize();
    /// The before-save step; nothing to do.
    void OnBeforeSerialize() {}
    const std::map<std::string, std::shared_ptr<engine::Sprite>>& Dics() const { return Dics_; }

    /// Registers the asset kind with the engine's loaders and fills the framework's atlas hook.
    static void Register();

private:
    std::map<std::string, std::shared_ptr<engine::Sprite>> Dics_;
};

}  // namespace TesselUI
