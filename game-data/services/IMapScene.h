#pragma once
// The level map as the level button and the pre-level popup read it. GameServices::Has<IMapScene>()
// tells whether a map is open; the default locks nothing and has no marker.

#include "engine/core/GameObject.h"

class IMapScene {
public:
    virtual ~IMapScene() = default;
    /// Entry `index` of the 30-level lock table (0..13): the block is locked.
    virtual bool IsLOCK30Level(int index) const {
        (void)index;
        return false;
    }
    /// The player's marker object, or null.
    virtual engine::GameObject* Person() const { return nullptr; }
};
