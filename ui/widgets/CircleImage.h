#pragma once
// CircleImage: an image drawn as a disc, a ring (`fill` false, `thickness` wide) or, with `fillPercent`
// below 1, a pie sector or an arc, made of `segements` rim points per full turn; it takes touches only on
// that shape (anywhere on its rect when it shows no sprite).

#include <vector>

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"

namespace TesselUI {

class CircleImage : public engine::Image {
public:
    float fillPercent = 1;
    bool fill = true;
    float thickness = 5;
    int segements = 20;  // below 1 counts as 1
    std::vector<engine::Vector2> innerVertices;
    std::vector<engine::Vector2> outterVertices;

    static void Describe(engine::Reflect<CircleImage>& r);

    void Update() override;
    void Populate(engine::CanvasDraw& draw) override;
    /// Builds the shape into `vh` and refills the two rim lists.
    void BuildMesh(engine::VertexHelper& vh);
    bool Raycast(engine::Vector2 screenPoint) const override;
    /// Whether a touch at `screenPoint` falls on the shape; always true without a sprite.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const;

    /// Even-odd test of `p` against the outer and the inner rim, each a closed polygon.
    static bool Contains(engine::Vector2 p, const std::vector<engine::Vector2>& outter,
                         const std::vector<engine::Vector2>& inner);
    /// Adds to `crossNumber` the edges of the closed polygon `vertices` that a ray from `p` to +x crosses.
    static void RayCrossing(engine::Vector2 p, const std::vector<engine::Vector2>& vertices,
                            int& crossNumber);

private:
    void Build(engine::VertexHelper* vh, std::vector<engine::Vector2>& outter,
               std::vector<engine::Vector2>& inner) const;
};

}  // namespace TesselUI
