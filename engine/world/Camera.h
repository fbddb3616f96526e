#pragma once
// Camera: an orthographic view of the world. The view is centred on the camera's world position (rotation
// included), `orthographicSize` world units from the centre to the top edge, and draws into `rect` (a
// normalised part of the screen). Screen points are pixels with the origin at the bottom left, as
// Input::mousePosition; viewport points are 0..1 over the camera's rect. The z of a screen or viewport
// point is the distance in front of the camera (world z minus the camera's z for an unrotated camera).
//
// Sections: fields, finding cameras, view size, conversions, shake.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // ---- fields ----
    float orthographicSize = 5;                    // half the view height, world units
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};  // the screen's clear colour when this camera draws first
    float depth = 0;                               // cameras draw in increasing depth
    Rect rect{0, 0, 1, 1};                         // normalised viewport on the screen, origin bottom left
    float nearClipPlane = 0.3f;                    // nearest distance drawn, in front of the camera
    /// Always true for our views; kept as a value so code written for both kinds reads it.
    bool orthographic = true;
    /// Per object layer: renderers farther in front of the camera than this are not drawn (0: no limit).
    std::array<float, 32> layerCullDistances{};

    static void Describe(Reflect<Camera>& r);

    // ---- finding cameras ----
    /// The first enabled camera (active object, enabled component) tagged "MainCamera", else the first
    /// enabled camera, in creation order; null when there is none. Do not keep the pointer across frames.
    static Camera* main();
    /// Every enabled camera, by depth (creation order among equal depths).
    static std::vector<Camera*> allCameras();

    // ---- view size ----
    /// Width over height of the view: pixelRect's ratio unless SetAspect was called.
    float aspect() const;
    void SetAspect(float value);
    /// Back to following the pixel rect.
    void ResetAspect();
    /// The camera's part of the screen in pixels, origin bottom left.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // ---- conversions (all include a running shake) ----
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // ---- shake ----
    /// Shakes the view by up to `strength` world units per axis, fading to nothing over `duration` game
    /// seconds. The transform is never moved: the view returns exactly to its place. A new shake replaces one
    /// that is running. Random looks come from Random::Look().
    void Shake(Vector3 strength, float duration);
    void StopShake();
    bool isShaking() const;
    /// The view's displacement now (zero when not shaking).
    Vector3 shakeOffset() const;

    /// The point the view is centred on: the transform's position plus the shake.
    Vector3 viewCentre() const;

private:
    // View space: x right and y up in world units from the view centre, z forward.
    Vector3 WorldToView(Vector3 world) const;
    Vector3 ViewToWorld(Vector3 view) const;
    float halfHeight() const;

    float aspect_ = 0;  // 0: follow the pixel rect
    double shakeStart_ = 0;
    float shakeDuration_ = 0;
    Vector3 shakeStrength_;
    uint32_t shakeSeed_ = 0;
};

}  // namespace engine
