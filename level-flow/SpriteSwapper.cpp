/*
 * Flips a flag and paints the image found in Awake to match. Awake itself paints nothing, so until
 * the first swap the image shows the sprite it already carries.
 */
#include "level-flow/SpriteSwapper.h"

#include "engine/core/GameObject.h"

void SpriteSwapper::Awake() {
    m_image = GetComponent<engine::Image>();
}

void SpriteSwapper::SwapSprite() {
    m_swapped = !m_swapped;
    // The flag has flipped even when no image is found.
    if (engine::Image* image = m_image.Get()) image->sprite = m_swapped ? enabledSprite : disabledSprite;
}

void SpriteSwapper::Describe(engine::Reflect<SpriteSwapper>& r) {
    r.Base<engine::Behaviour>();
    r.Field("enabledSprite", &SpriteSwapper::enabledSprite)
        .Field("disabledSprite", &SpriteSwapper::disabledSprite);
    r.Field("m_swapped", &SpriteSwapper::m_swapped).Field("m_image", &SpriteSwapper::m_image);
    r.Method("SwapSprite", &SpriteSwapper::SwapSprite);
}
