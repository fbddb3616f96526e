/*
 * Fetches a sprite by path or from an atlas and puts it on an Image, once from Awake and again
 * whenever ReAssign is called.
 */
#include "framework/localisation/ImageSpriteReassign.h"

#include "engine/core/GameObject.h"
#include "framework/localisation/LResources.h"
#include "framework/resources/AtlasHook.h"

namespace Tessel::Localization {

void ImageSpriteReassign::Describe(engine::Reflect<ImageSpriteReassign>& r) {
    r.Base<engine::Behaviour>();
    r.Field("atlasPath", &ImageSpriteReassign::atlasPath)
        .Field("spriteName", &ImageSpriteReassign::spriteName)
        .Field("autoResize", &ImageSpriteReassign::autoResize)
        .Field("image", &ImageSpriteReassign::image);
    r.Method("ReAssign", &ImageSpriteReassign::ReAssign);
}

void ImageSpriteReassign::ReAssign() {
    // The Image found is kept in the field, so later calls use it without a new lookup.
    if (!image) image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    engine::Image* target = image.Get();
    if (!target) return;
    std::shared_ptr<engine::Sprite> sprite;
    if (atlasPath.empty())
        sprite = LResources::Load<engine::Sprite>(spriteName);
    else
        sprite = AtlasHook::GetSprite(LResources::Load(atlasPath, AtlasHook::AtlasType()), spriteName);
    // Assigned even when null, so a failed load clears the previous picture instead of leaving it
    // in place.
    target->sprite = sprite;
    if (autoResize && sprite) target->SetNativeSize();
}

}  // namespace Tessel::Localization
