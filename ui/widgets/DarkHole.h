#pragma once
// DarkHole: reshapes the 12-vertex frame mesh on its object so that it covers `cam`'s whole view but one
// rectangular hole, tinted white at `Alpha`. Vertex roles: 0 top-right, 1 top-left, 2 bottom-right,
// 3 bottom-left of the view; 4 top-right, 5 top-left, 6 bottom-left, 7 bottom-right of the hole, 8-11 the
// same again. The frame lies one unit past the near clip plane at a world scale of one. `ins` is the dark
// hole created last, cleared when that one is destroyed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/world/Camera.h"

namespace engine {
class Mesh;
}

namespace Game {

class DarkHole : public engine::Behaviour {
public:
    static constexpr int kVertexCount = 12;

    engine::Ref<engine::Camera> cam;
    float Alpha = 0.5f;
    engine::Rect rect;
    std::vector<engine::Vector3> verts;
    engine::Vector2 cornerScreen;
    float screenRate = 0;

    static engine::Ref<DarkHole> ins;

    static void Describe(engine::Reflect<DarkHole>& r);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// `r` in screen pixels: x, y of the lower-left corner, width, height. Nothing without a camera.
    void Set(engine::Rect r);
    void SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh);

private:
    /// Places the frame and writes the view corners and colours; false (changing nothing) when it cannot.
    bool StartSteps();
    void WriteColors();
    engine::Mesh* mesh_ = nullptr;  // the filter's own mesh, which lives as long as the object
    bool meshReported_ = false;
};

}  // namespace Game
