/*
 * Finds the active cameras, works out the part of the screen each one covers and converts points
 * between world, viewport and screen space. Conversions pass through view space, centred on the
 * camera and turned with it, and each direction has a matching inverse. Shake is a function of
 * game time that only shifts the view centre, so drawing code and pointer code that use these
 * conversions agree on the same offset.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Every camera alive, in creation order. Ids, not pointers: a camera of a world torn down without its
// destructor having run yet must not be reached.
std::vector<ObjectId>& Registry() {
    // Not freed, so a camera destroyed late at exit can still remove itself.
    static std::vector<ObjectId>* ids = new std::vector<ObjectId>();
    return *ids;
}

bool Usable(const Camera* c) {
    return c && c->gameObject() && c->isActiveAndEnabled() && !c->IsDestroying();
}

// A viewport with no width or height gives 0 instead of infinity or NaN.
float SafeDiv(float a, float b) {
    return std::fabs(b) < 1e-12f ? 0.0f : a / b;
}

// Shake noise: a fixed value in [-1, 1] per (seed, sample, axis), so the offset depends on time alone.
float Noise(uint32_t seed, int64_t sample, uint32_t axis) {
    uint64_t z = (uint64_t{seed} << 32) ^ static_cast<uint64_t>(sample) * 0x9E3779B97F4A7C15ull ^
                 (uint64_t{axis} << 58);
    // These rounds mix the bits so that neighbouring samples and axes give unrelated values.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits, 0 to 16777215, divided by 2^23 give 0 to just under 2; subtracting 1
    // centres the range on zero.
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 23) - 1.0f;
}

// Noise is drawn at this rate and blended in between, so the motion does not depend on the frame
// rate.
constexpr float kShakeSamplesPerSecond = 30;

}  // namespace

Camera::Camera() {
    Registry().push_back(GetInstanceID());
}

Camera::~Camera() {
    auto& ids = Registry();
    ids.erase(std::remove(ids.begin(), ids.end(), GetInstanceID()), ids.end());
}

void Camera::Describe(Reflect<Camera>& r) {
    r.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("orthographic", &Camera::orthographic);
}

// ---- finding cameras
// ----------------------------------------------------------------------------------------

Camera* Camera::main() {
    // The first usable camera tagged "MainCamera" wins; without one, the oldest usable camera
    // serves, and null means there is none.
    Camera* first = nullptr;
    for (ObjectId id : Registry()) {
        auto* c = static_cast<Camera*>(ObjectRegistry::Resolve(id));
        if (!Usable(c)) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (ObjectId id : Registry()) {
        auto* c = static_cast<Camera*>(ObjectRegistry::Resolve(id));
        if (Usable(c)) out.push_back(c);
    }
    // Lowest depth first; the stable sort leaves cameras of equal depth in creation order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

// ---- view size
// ------------------------------------------------------------------------------------------------

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Both edges are clamped, not the width, so only the part on screen remains: x -0.25 with
    // width 1 runs from 0 to 0.75.
    float x0 = Mathf::Clamp01(rect.x), x1 = Mathf::Clamp01(rect.x + rect.width);
    float y0 = Mathf::Clamp01(rect.y), y1 = Mathf::Clamp01(rect.y + rect.height);
    return Rect{x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // A value set by SetAspect wins over the shape of the viewport; 0 means none is set.
    if (aspect_ > 0) return aspect_;
    Rect pr = pixelRect();
    return pr.height > 0 ? pr.width / pr.height : 1.0f;
}

void Camera::SetAspect(float value) {
    // Zero, negative and NaN values all go back to the automatic aspect.
    aspect_ = value > 0 ? value : 0;
}
void Camera::ResetAspect() {
    aspect_ = 0;
}

float Camera::halfHeight() const {
    // The lower bound keeps the conversions from dividing by zero when the size is 0 or negative.
    return std::max(orthographicSize, 1e-6f);
}

// ---- conversions
// ----------------------------------------------------------------------------------------------

Vector3 Camera::viewCentre() const {
    Vector3 p = transform()->position();
    // The shake is added here and not to the transform, so nothing has to be restored when it ends
    // and game code reading the position does not see it.
    if (isShaking()) p += shakeOffset();
    return p;
}

Vector3 Camera::WorldToView(Vector3 world) const {
    // Undoes ViewToWorld in reverse order: first the centre is subtracted, then the rotation
    // removed.
    return transform()->rotation().Inverse() * (world - viewCentre());
}

Vector3 Camera::ViewToWorld(Vector3 view) const {
    return viewCentre() + transform()->rotation() * view;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = WorldToView(world);
    float h = halfHeight();
    // With size 5 and aspect 2 the view is 20 wide, so a point 5 to the right of the centre lands
    // at 0.5 + 5 / 20 = 0.75. There is no division by depth; z passes through as the distance
    // along the view axis.
    return {0.5f + v.x / (2 * h * aspect()), 0.5f + v.y / (2 * h), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float h = halfHeight();
    // The exact reverse of WorldToViewportPoint; viewport.z picks the depth of the resulting
    // point.
    return ViewToWorld({(viewport.x - 0.5f) * 2 * h * aspect(), (viewport.y - 0.5f) * 2 * h, viewport.z});
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect pr = pixelRect();
    return {pr.x + viewport.x * pr.width, pr.y + viewport.y * pr.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect pr = pixelRect();
    return {SafeDiv(screen.x - pr.x, pr.width), SafeDiv(screen.y - pr.y, pr.height), screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// ---- shake
// ----------------------------------------------------------------------------------------------------

void Camera::Shake(Vector3 strength, float duration) {
    // Written as a negation so that NaN stops the shake as well.
    if (!(duration > 0)) {
        StopShake();
        return;
    }
    // A new shake replaces a running one; strengths do not add up.
    shakeStart_ = World::Current().gameTime();
    shakeDuration_ = duration;
    shakeStrength_ = strength;
    // One seed per shake: repeated calls at the same game time give the same offset, while
    // separate shakes differ.
    shakeSeed_ = Random::Look().NextUInt();
}

void Camera::StopShake() {
    shakeDuration_ = 0;
}

bool Camera::isShaking() const {
    return shakeDuration_ > 0 && World::Current().gameTime() - shakeStart_ < shakeDuration_;
}

Vector3 Camera::shakeOffset() const {
    if (!isShaking()) return {};
    float elapsed = static_cast<float>(World::Current().gameTime() - shakeStart_);
    // Strength fades linearly to zero at the end of the duration.
    float fade = 1.0f - elapsed / shakeDuration_;
    float s = elapsed * kShakeSamplesPerSecond;
    // Blends the two samples around the current time. At 0.25 s of a 0.5 s shake, s is 7.5, so
    // samples 7 and 8 count half each and the fade halves the result.
    auto k = static_cast<int64_t>(std::floor(s));
    float f = s - static_cast<float>(k);
    auto axis = [&](uint32_t a) {
        float n = Noise(shakeSeed_, k, a) * (1 - f) + Noise(shakeSeed_, k + 1, a) * f;
        return n * fade;
    };
    return {shakeStrength_.x * axis(0), shakeStrength_.y * axis(1), shakeStrength_.z * axis(2)};
}

}  // namespace engine
