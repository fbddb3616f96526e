#pragma once
// ISimpleFlyItem: the flying-reward object of the board's `flyPrefab` ("Prefabs/PlayScene/FlyItem"). The
// level screens provide the component.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Value.h"

class ISimpleFlyItem : public engine::Behaviour {
public:
    /// `args` holds pairs: a reward picture number (int) and the destination (a Transform object). Pair k
    /// flies with the template's image k.
    virtual void Fly(const std::vector<engine::Value>& args) = 0;

    static void Describe(engine::Reflect<ISimpleFlyItem>&) {}
};
