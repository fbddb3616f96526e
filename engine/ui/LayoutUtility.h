#pragma once
// The sizes layout reads from an object, per axis (0 horizontal, 1 vertical): from its layout group (as
// last calculated), else its text or image, then overridden by a LayoutElement. Preferred is never below
// min.

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rt, int axis);
    static float GetPreferredSize(const RectTransform* rt, int axis);
    static float GetFlexibleSize(const RectTransform* rt, int axis);
    /// Whether the object takes part in its parent's layout (active, not ignoring layout).
    static bool TakesPart(const RectTransform* rt);
};

}  // namespace engine
