/*
 * Moves and turns scene objects frame by frame, and adds an arrival test and an object that
 * outlives scene changes. The movers read their fields afresh in each Update and scale by a delta
 * time, so speed does not depend on the frame rate and a changed field counts from the next
 * Update.
 */
#include "ui/utility/SceneTools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace BrindleUtility {

using namespace engine;

void CameraFly::Describe(Reflect<CameraFly>& r) {
    r.Base<Behaviour>();
    r.Field("speed", &CameraFly::speed).Field("boostSpeed", &CameraFly::boostSpeed);
}

void CameraFly::Update() {
    float v = Input::GetKey(304) ? boostSpeed : speed;
    float dt = Time::deltaTime();
    // The axes are scaled separately, so with both at 1 a speed of 10 covers about 14.1 units per
    // second diagonally.
    transform()->Translate({v * dt * Input::GetAxis("Horizontal"), 0, v * dt * Input::GetAxis("Vertical")});
}

void Move::Describe(Reflect<Move>& r) {
    r.Base<Behaviour>();
    r.Field("speed", &Move::speed);
}

void Move::Update() {
    transform()->Translate(speed * Time::deltaTime());
}

void Rotate::Describe(Reflect<Rotate>& r) {
    r.Base<Behaviour>();
    r.Field("eulerAngle", &Rotate::eulerAngle).Field("timeScale", &Rotate::timeScale);
}

void Rotate::Update() {
    transform()->Rotate(eulerAngle * (timeScale ? Time::deltaTime() : Time::unscaledDeltaTime()));
}

bool NavmeshAgentExtension::IsArrive(const NavMeshAgent* agent) {
    // A null agent has not arrived; a stopping distance of 1 counts as reached from 1.5.
    return agent && agent->remainingDistance <= agent->stoppingDistance + 0.5f;
}

}  // namespace BrindleUtility

namespace Game {

void DontDestroyThis::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

}  // namespace Game
