#pragma once
// DebugStencilInfo: shows, for debugging masks, the stencil values of the material its graphic draws with
// and how many masks lie between the graphic and its sorting canvas. Our materials keep stencil values as
// plain stored numbers (unset ones read 0); nothing reads what this component shows.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/render/Material.h"

namespace TesselUI {

enum class CompareFunction {
    Disabled,
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always
};
enum class StencilOp {
    Keep,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};

class DebugStencilInfo : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> mat;
    CompareFunction comp = CompareFunction::Disabled;
    float compF = 0;
    std::string matName;
    float stencil = 0;
    StencilOp pass = StencilOp::Keep;
    float passF = 0;
    float w = 0;
    float r = 0;
    int stencil_Calc = 0;

    static void Describe(engine::Reflect<DebugStencilInfo>& r);

    void Update() override;
    /// Masks on the objects above `t` (not `t` itself), up to and including its sorting canvas's object.
    static int StencilDepth(engine::Transform* t);
};

}  // namespace TesselUI
