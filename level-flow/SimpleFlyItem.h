#pragma once
// SimpleFlyItem: the flying-reward object ("Prefabs/PlayScene/FlyItem"). Each of its images can carry one
// reward icon to a place on the screen: it shrinks on the way, disappears on arrival, and a small
// destination pops.

#include <functional>
#include <vector>

#include "board/services/ISimpleFlyItem.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

class SimpleFlyItem : public ISimpleFlyItem {
public:
    std::vector<engine::Ref<engine::Image>> images;  // one per flying icon

    /// `args` holds pairs (reward number, destination Transform); pair k flies with image k. Pairs beyond
    /// the images, a destination that is not a transform, and an odd last entry are logged and skipped.
    void Fly(const std::vector<engine::Value>& args) override;
    /// Flies `flyItem` to where `target` stands now (0.8 s, shrinking to half); on arrival hides it, pops a
    /// destination whose local x scale is 0.78 or less (from 1.2 back to its scale in 0.4 s), then calls
    /// `onDone` when given.
    void itemFly(engine::Transform* flyItem, engine::Transform* target, std::function<void()> onDone);

    static void Describe(engine::Reflect<SimpleFlyItem>& r);
};
