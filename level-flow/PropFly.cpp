/*
 * Moves its object in two phases along a direction that Start works out once from dir, so a later
 * change of dir alone has no effect.
 */
#include "level-flow/PropFly.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void PropFly::Start() {
    switch (dir) {
        case FlyDirection::Up:
            dirVec = engine::Vector3::up();
            break;
        case FlyDirection::Down:
            dirVec = engine::Vector3::down();
            break;
        case FlyDirection::Left:
            dirVec = engine::Vector3::left();
            break;
        case FlyDirection::Right:
            dirVec = engine::Vector3::right();
            break;
        default:
            // A direction added to the enum without a case here would also stay still.
            dirVec = engine::Vector3::zero();
            break;
    }
}

void PropFly::Update() {
    float dt = engine::Time::deltaTime();
    // With the defaults, the object drifts at 1 unit per second for about 0.5 s, then at 5.
    if (luanchTime > 0) {
        transform()->Translate(dirVec * dt);
        luanchTime -= dt;
    } else {
        transform()->Translate(dirVec * dt * speed);
    }
}

void PropFly::Describe(engine::Reflect<PropFly>& r) {
    r.Base<engine::Behaviour>();
    r.Field("dir", &PropFly::dir).Field("dirVec", &PropFly::dirVec);
    r.Field("speed", &PropFly::speed).Field("luanchTime", &PropFly::luanchTime);
}
