/*
 * Builds a mesh of eight vertices, the four view corners followed by the four hole corners, and
 * hangs it in front of the camera. Start finds the camera, measures the view and creates the mesh;
 * Set then rewrites only the hole's vertices from a pixel rectangle, and SetByWorld reaches Set
 * through a projected world point. Calls to either before Start has succeeded do nothing.
 */
#include "ui/widgets/QuadMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"

namespace Tessel {

using namespace engine;

std::array<Vector3, 4> QuadMask::mSides;

void QuadMask::Describe(Reflect<QuadMask>& r) {
    r.Base<Behaviour>();
    r.Field("Camera", &QuadMask::Camera).Field("Material", &QuadMask::Material);
}

Vector2 QuadMask::screenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Returns the view corners at depth in the order bottom-left, top-left, top-right, bottom-right,
// in world space or in the local space of relativeTo. The result refers to the shared static
// mSides, so the next call overwrites it; copy it to keep it, as Start does.
const std::array<Vector3, 4>& QuadMask::GetWorldCorners(const engine::Camera& cam, float depth,
                                                        const Transform* relativeTo) {
    if (!cam.orthographic) {
        const Vector2 vp[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int i = 0; i < 4; ++i) mSides[i] = cam.ViewportToWorldPoint({vp[i].x, vp[i].y, depth});
    } else {
        float s = cam.orthographicSize;
        Vector2 screen = screenSize();
        // orthographicSize is half the view height, and the aspect turns it into half the width:
        // size 5 on a 1920 by 1080 screen with a full camera rect gives about 8.89. A zero height
        // falls back to a ratio of 1 instead of dividing.
        float aspect = (screen.y > 0 ? screen.x / screen.y : 1) *
                       (cam.rect.height > 0 ? cam.rect.width / cam.rect.height : 1);
        const Vector2 k[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        Quaternion rot = cam.transform()->rotation();
        Vector3 pos = cam.transform()->position();
        for (int i = 0; i < 4; ++i) mSides[i] = rot * Vector3{k[i].x * s * aspect, k[i].y * s, depth} + pos;
    }
    if (relativeTo)
        for (auto& p : mSides) p = relativeTo->InverseTransformPoint(p);
    return mSides;
}

void QuadMask::Start() {
    // An assigned Camera takes precedence over one on this object.
    engine::Camera* cam = Camera ? Camera.Get() : gameObject()->GetComponent<engine::Camera>();
    if (!cam) {
        Debug::LogError("camera not found");
        return;
    }
    found_ = Ref<engine::Camera>(cam);
    float depth = cam->nearClipPlane;
    transform()->SetLocalPosition({0, 0, depth});
    std::array<Vector3, 4> corners = GetWorldCorners(*cam, depth, nullptr);
    // Read after the object has been moved to the near plane, since the corners are made relative
    // to that position.
    Vector3 origin = transform()->position();
    for (auto& c : corners) {
        c = c - origin;
        c.z = 0;
    }
    cornerScreen = {Vector3::Distance(corners[1], corners[2]), Vector3::Distance(corners[0], corners[1])};
    screenRate = cornerScreen.x > 0 ? static_cast<float>(cam->pixelWidth()) / cornerScreen.x : 0;
    verts.assign(corners.begin(), corners.end());
    // The second copy is the hole, which starts out as large as the view until Set changes it.
    verts.insert(verts.end(), corners.begin(), corners.end());
    mesh = std::make_shared<Mesh>();
    mesh->SetVertices(verts);
    mesh->SetTriangles(std::vector<int>(kTriangles.begin(), kTriangles.end()));
    auto* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
    filter->SetMesh(mesh);
    auto* renderer = gameObject()->GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = Material;
}

void QuadMask::Set(Rect r) {
    if (!found_ || !mesh || screenRate <= 0) return;
    Vector3 v = found_->ScreenToViewportPoint({r.x, r.y, found_->nearClipPlane});
    // Offsets are measured from the view's centre: viewport x 0.75 on a view 16 units wide gives
    // 4. Sizes are divided by pixels per unit, so 60 pixels at a rate of 120 make 0.5.
    rect = Rect{cornerScreen.x * (v.x - 0.5f), (v.y - 0.5f) * cornerScreen.y, r.width / screenRate,
                r.height / screenRate};
    verts[4] = {rect.x, rect.y, 0};
    verts[5] = {rect.x, rect.y + rect.height, 0};
    verts[6] = {rect.x + rect.width, rect.y + rect.height, 0};
    verts[7] = {rect.x + rect.width, rect.y, 0};
    mesh->SetVertices(verts);
}

void QuadMask::SetByWorld(Vector3 worldPos, Vector2 wh) {
    if (!found_) return;
    Vector3 p = found_->WorldToScreenPoint(worldPos);
    // Shifting by half of wh puts the projected point at the hole's centre; wh stays in pixels
    // whatever the point's distance.
    Set(Rect{p.x - wh.x / 2, p.y - wh.y / 2, wh.x, wh.y});
}

}  // namespace Tessel
