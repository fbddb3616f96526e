#pragma once
// FocusScrollViewFix: an intermediate container inside a scroll view's content; its top-left corner is the
// origin of the coordinates of the scroll items inside it.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace Tessel::Focus {

class FocusScrollViewFix : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> mRect;

    static void Describe(engine::Reflect<FocusScrollViewFix>& r);

    void Awake() override;
    /// Edges of its rectangle in its parent's coordinates.
    float LeftX() const;
    float RightX() const;
    float TopY() const;
    float BottomY() const;
};

/// The edges of `rect` in its parent's coordinates (local position, size delta and pivot).
struct RectEdges {
    float left = 0, right = 0, top = 0, bottom = 0;
    static RectEdges Of(const engine::RectTransform* rect);
};

}  // namespace Tessel::Focus
