#include "engine/assets/SpriteAtlas.h"

namespace engine {

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    auto it = byName_.find(spriteName);
    return it == byName_.end() ? nullptr : sprites[it->second];
}

void SpriteAtlas::Index() {
    byName_.clear();
    for (size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i]) byName_.emplace(sprites[i]->name, i);  // emplace keeps the first of a name
}

}  // namespace engine
