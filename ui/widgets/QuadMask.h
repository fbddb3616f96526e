#pragma once
// QuadMask: covers a camera's whole view with a frame mesh that leaves one rectangular hole, given in
// screen pixels (Set) or as a pixel size around a world point (SetByWorld). The frame lies at the camera's
// near clip plane and draws with `Material`; it has no area until the first Set. Without a camera it logs
// "camera not found" and does nothing.

#include <array>
#include <memory>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/world/Camera.h"

namespace Tessel {

class QuadMask : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Camera;
    std::shared_ptr<engine::Material> Material;
    /// The hole in the mask's local units (lower-left corner, size); empty until the first Set.
    engine::Rect rect;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::Vector3> verts;
    engine::Vector2 cornerScreen;
    float screenRate = 0;

    /// Frame triangles: left, top, right and bottom strips between the view (0-3) and the hole (4-7).
    static constexpr std::array<int, 24> kTriangles = {5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2,
                                                       7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0};

    static void Describe(engine::Reflect<QuadMask>& r);

    void Start() override;
    /// `r` in screen pixels: x, y of the lower-left corner, width, height.
    void Set(engine::Rect r);
    void SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh);

    /// The view's corners `depth` in front of `cam` (bottom-left, top-left, top-right, bottom-right), in
    /// world space or in `relativeTo`'s local space. The array is shared: the next call overwrites it.
    static const std::array<engine::Vector3, 4>& GetWorldCorners(const engine::Camera& cam, float depth,
                                                                 const engine::Transform* relativeTo);
    static engine::Vector2 screenSize();

private:
    static std::array<engine::Vector3, 4> mSides;
    engine::Ref<engine::Camera> found_;  // the camera Start found; none: the mask stays inert
};

}  // namespace Tessel
