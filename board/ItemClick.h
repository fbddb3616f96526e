#pragma once
// ItemClick: the pressed look of a plain cookie. A press shows `press` for 0.7 s, then `original` again; a
// second press meanwhile changes nothing.

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/world/SpriteRenderer.h"

class ItemClick : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> image;
    std::shared_ptr<engine::Sprite> press;
    std::shared_ptr<engine::Sprite> original;
    bool _isPress = false;

    void Awake() override;
    /// The "OnPointerDown" message the board sends to a pressed piece.
    void OnPointerDown();

    static void Describe(engine::Reflect<ItemClick>& r);

private:
    engine::Coroutine Restore();
};
