#pragma once
// An image whose sprite is reloaded when its screen is built, so that a language folder can carry its own
// pictures: the sprite at `spriteName`, or, with `atlasPath` set, the sprite of that name in the atlas,
// both through LResources (language folder first).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

namespace Tessel::Localization {

class ImageSpriteReassign : public engine::Behaviour {
public:
    std::string atlasPath;
    /// The sprite's name in the atlas, or its resource path when `atlasPath` is empty.
    std::string spriteName;
    /// Size the image to the sprite's own pixel size.
    bool autoResize = false;
    /// The image to set; the Image on this object when not set.
    engine::Ref<engine::Image> image;

    static void Describe(engine::Reflect<ImageSpriteReassign>& r);

    void Awake() override { ReAssign(); }
    /// Sets the image's sprite (none when it is missing, and then no resize).
    void ReAssign();
};

}  // namespace Tessel::Localization
