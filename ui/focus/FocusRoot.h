#pragma once
// FocusRoot: marks the root element of a screen or panel for the focus navigation. The screen whose root
// has the highest PriorityLevel owns the automatic focus choice; roots sharing a non-zero RootLayer form one
// navigation area.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace Tessel::Focus {

class FocusRoot : public engine::Behaviour {
public:
    int PriorityLevel = 0;
    /// 0: stands alone; any other value joins every root of that value.
    int RootLayer = 0;

    static void Describe(engine::Reflect<FocusRoot>& r) {
        r.Base<engine::Behaviour>();
        r.Field("PriorityLevel", &FocusRoot::PriorityLevel).Field("RootLayer", &FocusRoot::RootLayer);
    }
};

/// The level and layer of a root; an absent root is the implicit root shared by items with none (0, 0).
inline int PriorityOf(const FocusRoot* root) {
    return root ? root->PriorityLevel : 0;
}
inline int LayerOf(const FocusRoot* root) {
    return root ? root->RootLayer : 0;
}

}  // namespace Tessel::Focus
