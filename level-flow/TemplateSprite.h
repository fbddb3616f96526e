#pragma once
// The sprite shown by a template's sprite renderer (the gold star, the target icons): read from an inactive
// instance that is removed at once, so none of the template's components ever wakes.

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"

class TemplateSprite {
public:
    /// The sprite of the sprite renderer at the root of the template at `path` (loaded through UResources),
    /// or null when the template does not load or shows no sprite.
    static std::shared_ptr<engine::Sprite> Of(const std::string& path);
};
