#pragma once
// The popup of a map tip: the tip's picture with a title and a description for its level
// ("MapTipPopup_Title" and "MapTipPopup_Des" followed by the level number).

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MapTipPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> des;
    /// The request of the last Show, read on the popup's first frame.
    static inline int level = 0;
    static inline std::shared_ptr<engine::Sprite> sprite;

    /// Keeps the request and, while a map exists, opens its map tip popup (open or not).
    static void Show(int level, std::shared_ptr<engine::Sprite> sprite);

    void Start() override;
    static void Describe(engine::Reflect<MapTipPopup>& r);
};
