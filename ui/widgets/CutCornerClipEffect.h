#pragma once
// CutCornerClipEffect: cuts two opposite corners off a simple image: at the bottom left from a quarter of
// the height to a quarter of the width, at the top right from three quarters of the width to three
// quarters of the height. The texture lies on what is left as on the whole rectangle.

#include "engine/core/Reflect.h"
#include "ui/widgets/SimpleMeshModifier.h"

namespace TesselUI {

class CutCornerClipEffect : public SimpleMeshModifier {
public:
    static constexpr float half = 2;
    static constexpr float sort = 0.25f;
    static constexpr float longer = 0.75f;

    static void Describe(engine::Reflect<CutCornerClipEffect>& r) { r.Base<engine::Behaviour>(); }

protected:
    void Reshape(engine::VertexHelper& vh) override;
};

}  // namespace TesselUI
