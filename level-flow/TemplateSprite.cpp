/*
 * Reads a sprite out of a template by building a throwaway copy of it under a holder object.
 */
#include "level-flow/TemplateSprite.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/resources/UResources.h"

std::shared_ptr<engine::Sprite> TemplateSprite::Of(const std::string& path) {
    auto prefab = UResources::Load<engine::Template>(path);
    if (!prefab) return nullptr;
    engine::GameObject* holder = engine::GameObject::Create("TemplateSprite");
    // Must come before Instantiate, so that the copy is never active.
    holder->SetActive(false);
    engine::GameObject* copy = engine::Instantiate(prefab, holder->transform(), false);
    std::shared_ptr<engine::Sprite> sprite;
    if (copy)
        if (auto* renderer = copy->GetComponent<engine::SpriteRenderer>()) sprite = renderer->sprite;
    // The copy goes with its holder; the shared pointer keeps the sprite.
    engine::DestroyImmediate(holder);
    return sprite;
}
