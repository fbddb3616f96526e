/*
 * Moves an element in straight legs around the local position it had in Awake. Each Update does
 * one of two things: near the target it picks the next one and resets the timer, otherwise it
 * advances the timer and places the element along the leg.
 */
#include "client/services/UIRandomMove.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace GameUI {

void UIRandomMove::Awake() {
    // With all three points equal, the first Update finds the target already reached and draws the
    // first real one.
    originPos = startPos = destination = transform()->localPosition();
}

void UIRandomMove::Update() {
    engine::Transform* t = transform();
    const engine::Vector3 here = t->localPosition();
    if (engine::Vector3::Distance(here, destination) < offset) {
        startPos = here;
        const int degrees = engine::Random::Look().Range(0, 360);  // 0..359
        const double a = degrees * M_PI / 180.0;
        destination = originPos + engine::Vector3{static_cast<float>(std::sin(a)) * Radius,
                                                  static_cast<float>(std::cos(a)) * Radius, 0};
        distance = engine::Vector3::Distance(startPos, destination);
        Timer = 0;
        return;
    }
    Timer += engine::Time::deltaTime();
    // A leg of no length is reached at once (no 0 / 0); without speed the element stays where it is.
    const float f = distance > 0 ? Timer / (distance / Speed) : 1;
    // At Speed 1, a leg of 10 units with Timer at 2.5 gives f = 0.25, a quarter of the way.
    t->SetLocalPosition(engine::Vector3::Lerp(startPos, destination, f));
}

void UIRandomMove::Describe(engine::Reflect<UIRandomMove>& r) {
    r.Base<engine::Behaviour>();
    r.Field("Radius", &UIRandomMove::Radius)
        .Field("offset", &UIRandomMove::offset)
        .Field("Speed", &UIRandomMove::Speed);
    r.Field("originPos", &UIRandomMove::originPos).Field("startPos", &UIRandomMove::startPos);
    r.Field("destination", &UIRandomMove::destination).Field("distance", &UIRandomMove::distance);
    r.Field("Timer", &UIRandomMove::Timer);
}

}  // namespace GameUI
