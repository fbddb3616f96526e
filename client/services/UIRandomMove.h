#pragma once
// GameUI::UIRandomMove: lets a UI element wander around where it started. Each leg is a straight line at
// `Speed` local units a second to a point `Radius` away from the start point, at a whole number of degrees
// drawn from the look stream; the first leg begins at the centre.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace GameUI {

class UIRandomMove : public engine::Behaviour {
public:
    float Radius = 10;
    float offset = 0.1f;  // a target closer than this counts as reached
    float Speed = 1;
    engine::Vector3 originPos;
    engine::Vector3 startPos;
    engine::Vector3 destination;
    float distance = 0;
    float Timer = 0;

    void Awake() override;
    void Update() override;

    static void Describe(engine::Reflect<UIRandomMove>& r);
};

}  // namespace GameUI
