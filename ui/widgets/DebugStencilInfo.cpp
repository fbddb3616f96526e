/*
 * Copies the stencil settings of the graphic's rendering material into fields each frame, and
 * separately counts the masks above the object. The count is refreshed even when the object has no
 * graphic.
 */
#include "ui/widgets/DebugStencilInfo.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace TesselUI {

using namespace engine;

void DebugStencilInfo::Describe(Reflect<DebugStencilInfo>& rf) {
    rf.Base<Behaviour>();
    rf.Field("matName", &DebugStencilInfo::matName)
        .Field("stencil", &DebugStencilInfo::stencil)
        .Field("compF", &DebugStencilInfo::compF)
        .Field("passF", &DebugStencilInfo::passF)
        .Field("w", &DebugStencilInfo::w)
        .Field("r", &DebugStencilInfo::r)
        .Field("stencil_Calc", &DebugStencilInfo::stencil_Calc);
}

void DebugStencilInfo::Update() {
    if (auto* g = gameObject()->GetComponent<Graphic>()) {
        mat = g->materialForRendering();
        matName = mat->name;
        stencil = mat->GetFloat("_Stencil");
        compF = std::trunc(mat->GetFloat("_StencilComp"));
        // The enumerators' order gives the stored number its meaning, so they must not be
        // rearranged: 3 reads as Equal, 8 as Always.
        comp = static_cast<CompareFunction>(static_cast<int>(compF));
        passF = std::trunc(mat->GetFloat("_StencilOp"));
        pass = static_cast<StencilOp>(static_cast<int>(passF));
        w = mat->GetFloat("_StencilWriteMask");
        r = mat->GetFloat("_StencilReadMask");
        // Our graphics rebuild their meshes every frame: nothing to mark.
    }
    stencil_Calc = StencilDepth(transform());
}

int DebugStencilInfo::StencilDepth(Transform* t) {
    int depth = 0;
    for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent()) {
        // The mask is counted before the canvas test, so one on the sorting canvas's own object is
        // included. Two enabled masks and a disabled one below that canvas give 2.
        if (auto* m = p->gameObject()->GetComponent<Mask>(); m && m->isActiveAndEnabled()) ++depth;
        if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->isSortingCanvas()) break;
    }
    return depth;
}

}  // namespace TesselUI
