/*
 * Two components that turn the pointer position into a pixel square each frame and pass it to
 * their mask's Set; without a mask they do nothing.
 */
#include "ui/widgets/HoleFollowers.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "ui/widgets/DarkHole.h"
#include "ui/widgets/QuadMask.h"

namespace Game {

using namespace engine;

namespace {
// side is the full edge length: pointer (400, 300) and side 50 give the rectangle (375, 275, 50,
// 50).
Rect AroundPointer(float side) {
    Vector3 p = Input::mousePosition();
    return Rect{p.x - side / 2, p.y - side / 2, side, side};
}
}  // namespace

void QuadMaskTest::Describe(Reflect<QuadMaskTest>& r) {
    r.Base<Behaviour>();
    r.Field("radius", &QuadMaskTest::radius);
}

void QuadMaskTest::Update() {
    if (auto* mask = gameObject()->GetComponent<Tessel::QuadMask>()) mask->Set(AroundPointer(radius));
}

void DarkHoleTest::Describe(Reflect<DarkHoleTest>& r) {
    r.Base<Behaviour>();
    r.Field("radius", &DarkHoleTest::radius);
}

void DarkHoleTest::Update() {
    if (DarkHole::ins) DarkHole::ins->Set(AroundPointer(radius));
}

}  // namespace Game
