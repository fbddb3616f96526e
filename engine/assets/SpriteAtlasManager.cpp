#include "engine/assets/SpriteAtlasManager.h"

#include <map>

#include "engine/core/World.h"

namespace engine {

namespace {
// The atlases handed in, per world: a test's world never sees another's.
struct LateAtlases {
    explicit LateAtlases(World&) {}
    std::map<std::string, std::shared_ptr<SpriteAtlas>> byTag;
    std::map<std::string, bool> asking;  // tags asked and not answered yet
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
LateAtlases& Current() {
    return World::Current().System<LateAtlases>();
}
}  // namespace

Event<const std::string&, const SpriteAtlasManager::AtlasAction&>& SpriteAtlasManager::atlasRequested() {
    static Event<const std::string&, const AtlasAction&> event;
    return event;
}

Event<const std::shared_ptr<SpriteAtlas>&>& SpriteAtlasManager::atlasRegistered() {
    static Event<const std::shared_ptr<SpriteAtlas>&> event;
    return event;
}

bool SpriteAtlasManager::IsRegistered(const std::string& tag) {
    return Current().byTag.count(tag) > 0;
}

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::GetAtlas(const std::string& tag) {
    LateAtlases& atlases = Current();
    if (auto it = atlases.byTag.find(tag); it != atlases.byTag.end()) return it->second;
    // One request at a time per tag: an answer that comes later must not be asked for again meanwhile.
    if (atlases.asking[tag]) return nullptr;
    atlases.asking[tag] = true;
    std::weak_ptr<int> alive = atlases.alive;
    atlasRequested().Invoke(tag, [tag, alive](std::shared_ptr<SpriteAtlas> atlas) {
        // An answer after its world went (a test's end) has nobody to tell.
        if (alive.expired()) return;
        LateAtlases& now = Current();
        now.asking[tag] = false;
        if (!atlas) return;
        now.byTag[tag] = atlas;
        atlasRegistered().Invoke(atlas);
    });
    auto it = atlases.byTag.find(tag);
    return it == atlases.byTag.end() ? nullptr : it->second;
}

std::shared_ptr<Sprite> SpriteAtlasManager::GetSprite(const std::string& tag, const std::string& name) {
    std::shared_ptr<SpriteAtlas> atlas = GetAtlas(tag);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace engine
