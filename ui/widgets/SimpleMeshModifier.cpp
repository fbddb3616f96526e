/*
 * Gates Reshape on a stream of exactly six vertices; reportedCount_ starts at 6 and returns to it,
 * so counts 54, 54, 6, 54 log twice.
 */
#include "ui/widgets/SimpleMeshModifier.h"

#include "engine/core/Log.h"

namespace TesselUI {

using namespace engine;

void SimpleMeshModifier::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    vh.GetUIVertexStream(list);
    auto count = static_cast<int>(list.size());
    if (count != 6) {
        if (count != reportedCount_) Debug::LogError("这个组件只能用在simple的image上");
        reportedCount_ = count;
        return;
    }
    reportedCount_ = 6;
    Reshape(vh);
}

}  // namespace TesselUI
