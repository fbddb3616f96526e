#pragma once
// plus5MovePopup: the small popup that announces the five-moves begin booster. When it is created it moves
// itself under the first child of the first child of its parent (in the Play scene: into the in-level
// display, by the moves), keeping its local placement. The board opens it and closes it 1 s later.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class plus5MovePopup : public engine::Behaviour {
public:
    void Awake() override;

    static void Describe(engine::Reflect<plus5MovePopup>& r);
};
