/*
 * Fits a frame mesh to the camera's view and moves the hole in it. StartSteps measures the view in
 * world units and derives the pixel scale; Set repeats it on each call, so camera changes are
 * picked up, and then converts the pixel rectangle with those values. SetByWorld projects a world
 * point and hands over to Set.
 */
#include "ui/widgets/DarkHole.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/world/MeshFilter.h"
#include "ui/widgets/TransformExtensionMethods.h"

namespace Game {

using namespace engine;

Ref<DarkHole> DarkHole::ins;

void DarkHole::Describe(Reflect<DarkHole>& r) {
    r.Base<Behaviour>();
    r.Field("cam", &DarkHole::cam).Field("Alpha", &DarkHole::Alpha);
}

void DarkHole::Awake() {
    ins = Ref<DarkHole>(this);
}

void DarkHole::OnDestroy() {
    // A newer dark hole may have taken over ins in its Awake, so only the current holder clears
    // it.
    if (ins.Id() == GetInstanceID()) ins.Reset();
}

void DarkHole::Start() {
    StartSteps();
}

bool DarkHole::StartSteps() {
    if (!cam) {
        Debug::LogError("camera is null ,darkhole will be disable!");
        gameObject()->SetActive(false);
        return false;
    }
    auto* filter = gameObject()->GetComponent<MeshFilter>();
    Mesh* m = filter && filter->sharedMesh ? filter->mesh() : nullptr;
    if (!m || m->vertexCount() < kVertexCount) {
        // A frame with fewer vertices would be written past its end: leave it as the scene made it.
        if (!meshReported_)
            Debug::LogError("[DarkHole] the frame mesh needs " + std::to_string(kVertexCount) + " vertices");
        meshReported_ = true;
        return false;
    }
    mesh_ = m;
    float depth = cam->nearClipPlane + 1;
    transform()->SetLocalPosition({0, 0, depth});
    // The sizes below are world distances but the vertices are local, so the two agree only at a
    // world scale of one.
    TesselUI::TransformExtensionMethods::CounteractLocalScale(transform());
    const Vector2 vp[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom-left, top-left, top-right, bottom-right
    Vector3 corner[4];
    Vector3 origin = transform()->position();
    for (int i = 0; i < 4; ++i) {
        corner[i] = cam->ViewportToWorldPoint({vp[i].x, vp[i].y, depth}) - origin;
        corner[i].z = 0;
    }
    cornerScreen = {Vector3::Distance(corner[1], corner[2]), Vector3::Distance(corner[0], corner[1])};
    // Pixels per world unit: 1920 pixels across 16 units give 120. Zero marks a view without
    // width, and Set then stops before dividing by it.
    screenRate = cornerScreen.x > 0 ? static_cast<float>(cam->pixelWidth()) / cornerScreen.x : 0;
    // Starting from the mesh's present vertices keeps the hole's entries, 4 and up, while the view
    // corners are replaced.
    verts = m->vertices();
    verts[0] = corner[2];
    verts[1] = corner[1];
    verts[2] = corner[3];
    verts[3] = corner[0];
    m->SetVertices(verts);
    WriteColors();
    return true;
}

void DarkHole::WriteColors() {
    mesh_->SetColors(std::vector<Color>(static_cast<size_t>(mesh_->vertexCount()), Color{1, 1, 1, Alpha}));
}

void DarkHole::Set(Rect r) {
    // Without a camera Start has said so once and put the object away; the pointer followers call every
    // frame.
    if (!cam || !StartSteps() || screenRate <= 0) return;
    Vector3 v = cam->ScreenToViewportPoint({r.x, r.y, cam->nearClipPlane + 1});
    // Viewport 0.5 is the middle of the frame, so 0.25 on a view 16 units wide gives x = -4; at a
    // rate of 120, a width of 60 pixels becomes 0.5 units.
    rect = Rect{cornerScreen.x * (v.x - 0.5f), (v.y - 0.5f) * cornerScreen.y, r.width / screenRate,
                r.height / screenRate};
    Vector3 tr{rect.x + rect.width, rect.y + rect.height, 0}, tl{rect.x, rect.y + rect.height, 0};
    Vector3 bl{rect.x, rect.y, 0}, br{rect.x + rect.width, rect.y, 0};
    for (size_t base : {size_t{4}, size_t{8}}) {
        verts[base] = tr;
        verts[base + 1] = tl;
        verts[base + 2] = bl;
        verts[base + 3] = br;
    }
    mesh_->SetVertices(verts);
    WriteColors();
}

// wh is in pixels and worldPos becomes the hole's centre: a point at (400, 300) with wh (100, 50)
// gives a lower-left corner of (350, 275).
void DarkHole::SetByWorld(Vector3 worldPos, Vector2 wh) {
    if (!cam) return;
    Vector3 p = cam->WorldToScreenPoint(worldPos);
    Set(Rect{p.x - wh.x / 2, p.y - wh.y / 2, wh.x, wh.y});
}

}  // namespace Game
