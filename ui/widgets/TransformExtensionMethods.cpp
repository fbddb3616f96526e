/*
 * Wraps transform reads and writes in static helpers that keep no state. The axis setters funnel
 * through SetAxis with a matching getter and setter, both name searches share FindActive, and
 * CounteractLocalScale applies what CounteractLocalScaleRecursion works out from the ancestors. A
 * null transform ends a call early: setters do nothing, searches return null and screen queries
 * give (0, 0).
 */
#include "ui/widgets/TransformExtensionMethods.h"

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/world/Camera.h"

namespace TesselUI {

using namespace engine;
using TEM = TransformExtensionMethods;

namespace {
// Returns a reference into `v`, so callers can assign or divide a component in place; an index
// other than 0 or 1 means z.
float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// `get` and `set` must work in the same space: a world getter paired with a local setter would
// move the two untouched axes as well.
void SetAxis(Transform* t, int axis, float value, Vector3 (*get)(const Transform&),
             void (*set)(Transform&, Vector3)) {
    if (!t) return;
    Vector3 v = get(*t);
    Axis(v, axis) = value;
    set(*t, v);
}

Vector3 Position(const Transform& t) {
    return t.position();
}
void SetPosition(Transform& t, Vector3 v) {
    t.SetPosition(v);
}
Vector3 LocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, Vector3 v) {
    t.SetLocalPosition(v);
}
Vector3 Euler(const Transform& t) {
    return t.eulerAngles();
}
void SetEuler(Transform& t, Vector3 v) {
    t.SetEulerAngles(v);
}
Vector3 LocalEuler(const Transform& t) {
    return t.localEulerAngles();
}
void SetLocalEuler(Transform& t, Vector3 v) {
    t.SetLocalEulerAngles(v);
}
Vector3 LocalScale(const Transform& t) {
    return t.localScale();
}
void SetLocalScale(Transform& t, Vector3 v) {
    t.SetLocalScale(v);
}

// An inactive object cuts off its whole subtree, and a match is tested before the children, so a
// parent wins over a descendant of the same name.
Transform* FindActive(Transform* t, const std::function<bool(const std::string&)>& match) {
    if (!t || !t->gameObject()->activeInHierarchy()) return nullptr;
    if (match(t->gameObject()->name)) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (Transform* found = FindActive(t->GetChild(i), match)) return found;
    return nullptr;
}
}  // namespace

void TEM::SetPositionX(Transform* t, float v) {
    SetAxis(t, 0, v, Position, SetPosition);
}
void TEM::SetPositionY(Transform* t, float v) {
    SetAxis(t, 1, v, Position, SetPosition);
}
void TEM::SetPositionZ(Transform* t, float v) {
    SetAxis(t, 2, v, Position, SetPosition);
}
void TEM::SetLocalPositionX(Transform* t, float v) {
    SetAxis(t, 0, v, LocalPosition, SetLocalPosition);
}
void TEM::SetLocalPositionY(Transform* t, float v) {
    SetAxis(t, 1, v, LocalPosition, SetLocalPosition);
}
void TEM::SetLocalPositionZ(Transform* t, float v) {
    SetAxis(t, 2, v, LocalPosition, SetLocalPosition);
}
void TEM::SetEulerAngleX(Transform* t, float v) {
    SetAxis(t, 0, v, Euler, SetEuler);
}
void TEM::SetEulerAngleY(Transform* t, float v) {
    SetAxis(t, 1, v, Euler, SetEuler);
}
void TEM::SetEulerAngleZ(Transform* t, float v) {
    SetAxis(t, 2, v, Euler, SetEuler);
}
void TEM::SetLocalEulerAngleX(Transform* t, float v) {
    SetAxis(t, 0, v, LocalEuler, SetLocalEuler);
}
void TEM::SetLocalEulerAngleY(Transform* t, float v) {
    SetAxis(t, 1, v, LocalEuler, SetLocalEuler);
}
void TEM::SetLocalEulerAngleZ(Transform* t, float v) {
    SetAxis(t, 2, v, LocalEuler, SetLocalEuler);
}
void TEM::SetLocalScaleX(Transform* t, float v) {
    SetAxis(t, 0, v, LocalScale, SetLocalScale);
}
void TEM::SetLocalScaleY(Transform* t, float v) {
    SetAxis(t, 1, v, LocalScale, SetLocalScale);
}
void TEM::SetLocalScaleZ(Transform* t, float v) {
    SetAxis(t, 2, v, LocalScale, SetLocalScale);
}

void TEM::SetUniformLocalScale(Transform* t, float s) {
    if (t) t->SetLocalScale({s, s, s});
}

void TEM::ResetLocal(Transform* t) {
    if (!t) return;
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(Quaternion::identity());
    t->SetLocalScale({1, 1, 1});
}

Transform* TEM::FindInAllChild(Transform* t, const std::string& name) {
    return FindActive(t, [&](const std::string& n) { return n == name; });
}

Transform* TEM::FindInAllChildFuzzy(Transform* t, const std::string& name) {
    // A plain, case-sensitive substring test: "Btn" finds "CloseBtn" but not "closebtn".
    return FindActive(t, [&](const std::string& n) { return n.find(name) != std::string::npos; });
}

Transform* TEM::FindOrCreate(Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (Transform* found = t->Find(name)) return found;
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(t, true);
    // Must come after SetParent, which keeps the world placement when given true; the reset then
    // replaces that with a neutral placement relative to `t`.
    ResetLocal(go->transform());
    return go->transform();
}

void TEM::DestroyAllChildren(Transform* t) {
    if (!t) return;
    // Counting upward works because destruction waits for the end of the frame: the child count
    // and indices stay put during the loop. With immediate removal it would skip every second
    // child.
    for (int i = 0; i < t->childCount(); ++i) Destroy(t->GetChild(i)->gameObject());
}

Vector2 TEM::ScreenPos(Transform* t) {
    Camera* camera = Camera::main();
    if (!t || !camera) return {0, 0};
    Vector3 p = camera->WorldToScreenPoint(t->position());
    return {p.x, p.y};
}

// Gives fractions of the screen: x = 480 on a 1920-pixel-wide screen becomes 0.25. A point outside
// the view falls outside 0..1, as nothing is clamped.
Vector2 TEM::ScreenPosRate(Transform* t) {
    Vector2 p = ScreenPos(t);
    return {p.x / static_cast<float>(Screen::width()), p.y / static_cast<float>(Screen::height())};
}

// Walks from the parent up to the root and never reads the scale of `t` itself. With x scales of 2
// and 4 above it, an input of 1 becomes 1 / 2 / 4 = 0.125.
Vector3 TEM::CounteractLocalScaleRecursion(Transform* t, Vector3 scale) {
    Vector3 result = scale;
    bool zero[3] = {false, false, false};
    for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent()) {
        Vector3 s = p->localScale();
        for (int a = 0; a < 3; ++a) {
            float f = Axis(s, a);
            if (f == 0)
                zero[a] = true;
            else
                Axis(result, a) /= f;
        }
    }
    // Restored only after the walk, because other ancestors may already have divided the axis:
    // scales 2 and 0 leave 0.5 here, which goes back to the input 1.
    for (int a = 0; a < 3; ++a)
        if (zero[a]) Axis(result, a) = Axis(scale, a);
    return result;
}

// Overwrites the current local scale without using it, so repeated calls under unchanged ancestors
// give the same result.
Vector3 TEM::CounteractLocalScale(Transform* t) {
    if (!t) return {1, 1, 1};
    Vector3 scale = CounteractLocalScaleRecursion(t, {1, 1, 1});
    t->SetLocalScale(scale);
    return scale;
}

}  // namespace TesselUI
