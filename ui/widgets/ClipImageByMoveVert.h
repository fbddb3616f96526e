#pragma once
// ClipImageByMoveVert: moves each corner of a simple image by its own offset (local units).

#include "engine/core/Reflect.h"
#include "ui/widgets/SimpleMeshModifier.h"

namespace TesselUI {

class ClipImageByMoveVert : public SimpleMeshModifier {
public:
    engine::Vector2 LT, LB, RT, RB;

    static void Describe(engine::Reflect<ClipImageByMoveVert>& r);

protected:
    void Reshape(engine::VertexHelper& vh) override;
};

}  // namespace TesselUI
