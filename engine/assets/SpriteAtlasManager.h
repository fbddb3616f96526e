#pragma once
// Late-bound sprite atlases: atlases that sprites reference by tag and that are loaded only when first
// needed. The engine does not load them itself: it raises atlasRequested(tag, action), and whoever answers
// (the game's atlas loader) hands the atlas to `action`, at once or later; the atlas is then registered for
// the tag in the current world and atlasRegistered is raised. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Event.h"

namespace engine {

class SpriteAtlasManager {
public:
    using AtlasAction = std::function<void(std::shared_ptr<SpriteAtlas>)>;

    /// Raised for a tag that has no atlas yet; a listener hands the atlas (or null) to the action.
    static Event<const std::string&, const AtlasAction&>& atlasRequested();
    /// Raised after an atlas was handed in for a tag.
    static Event<const std::shared_ptr<SpriteAtlas>&>& atlasRegistered();

    /// The atlas of `tag` in this world: a registered one, else the one an immediate answer hands in (null
    /// when nobody answers, or answers later). A tag that was answered with null is asked again next time.
    static std::shared_ptr<SpriteAtlas> GetAtlas(const std::string& tag);
    /// The sprite `name` of the atlas of `tag`, or null.
    static std::shared_ptr<Sprite> GetSprite(const std::string& tag, const std::string& name);
    /// Whether an atlas is registered for `tag` in this world.
    static bool IsRegistered(const std::string& tag);
};

}  // namespace engine
