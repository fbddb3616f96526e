/*
 * Keeps one process-wide pair of atlas type and sprite getter, which Set replaces and the lookups
 * read.
 */
#include "framework/resources/AtlasHook.h"

namespace {
struct Hook {
    std::type_index type = typeid(engine::Asset);
    AtlasHook::GetSpriteFn getSprite;
};
// The function-local static is built on first use, so Set may run even during static
// initialisation.
Hook& TheHook() {
    static Hook hook;
    return hook;
}
}  // namespace

void AtlasHook::Set(std::type_index atlasType, GetSpriteFn getSprite) {
    TheHook().type = atlasType;
    TheHook().getSprite = std::move(getSprite);
}

bool AtlasHook::IsSet() {
    return static_cast<bool>(TheHook().getSprite);
}

std::type_index AtlasHook::AtlasType() {
    return TheHook().type;
}

std::shared_ptr<engine::Sprite> AtlasHook::GetSprite(const std::shared_ptr<engine::Asset>& atlas,
                                                     const std::string& spriteName) {
    if (!atlas || !TheHook().getSprite) return nullptr;
    return TheHook().getSprite(*atlas, spriteName);
}
