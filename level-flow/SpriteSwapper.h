#pragma once
// SpriteSwapper: an image that toggles between two sprites (the music and sound buttons of the settings).
// `m_swapped` set shows the enabled look.

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

class SpriteSwapper : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> enabledSprite, disabledSprite;
    bool m_swapped = true;
    engine::Ref<engine::Image> m_image;

    /// Finds the image on its object.
    void Awake() override;
    /// Flips m_swapped and shows the matching sprite.
    void SwapSprite();
    bool IsEnabled() const { return m_swapped; }

    static void Describe(engine::Reflect<SpriteSwapper>& r);
};
