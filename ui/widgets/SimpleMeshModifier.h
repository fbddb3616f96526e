#pragma once
// SimpleMeshModifier: the common part of modifiers that reshape a plain rectangular image. It reads the
// image's triangle stream and hands it on only when it is the six vertices of a simple image (bottom-left,
// top-left, top-right, top-right, bottom-right, bottom-left); any other mesh is left alone with one log
// line each time its shape changes (our images rebuild every frame).

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/VertexHelper.h"

namespace TesselUI {

class SimpleMeshModifier : public engine::Behaviour, public engine::IMeshModifier {
public:
    std::vector<engine::UiVertex> list;

    void ModifyMesh(engine::VertexHelper& vh) override;

protected:
    /// Reshapes `list`, the six vertices of the stream, into `vh` (which still holds the image's mesh).
    virtual void Reshape(engine::VertexHelper& vh) = 0;

private:
    int reportedCount_ = 6;
};

}  // namespace TesselUI
