/*
 * Shifts the six vertices of the inherited list and writes them back as the whole mesh.
 */
#include "ui/widgets/ClipImageByMoveVert.h"

namespace TesselUI {

using namespace engine;

void ClipImageByMoveVert::Describe(Reflect<ClipImageByMoveVert>& r) {
    r.Base<Behaviour>();
    r.Field("LT", &ClipImageByMoveVert::LT)
        .Field("LB", &ClipImageByMoveVert::LB)
        .Field("RT", &ClipImageByMoveVert::RT)
        .Field("RB", &ClipImageByMoveVert::RB);
}

void ClipImageByMoveVert::Reshape(VertexHelper& vh) {
    // Follows the vertex order of the two triangles; LB and RT appear twice because both triangles
    // share those corners.
    const Vector2 offsets[6] = {LB, LT, RT, RT, RB, LB};
    for (size_t i = 0; i < 6; ++i) list[i].position = list[i].position + offsets[i];
    vh.Clear();
    vh.AddUIVertexTriangleStream(list);
}

}  // namespace TesselUI
