/*
 * Answers how long an object wants to be along an axis. The three size getters go through Get,
 * which takes a natural size from Source and lets an enabled LayoutElement replace it. Group sizes
 * are read as stored, not recalculated, so children must be measured before their parents.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

LayoutElement* ElementOf(const RectTransform* rt) {
    auto* e = rt->gameObject()->GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}

LayoutGroup* GroupOf(const RectTransform* rt) {
    auto* g = rt->gameObject()->GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}

enum class Kind { Min, Preferred, Flexible };

float Source(const RectTransform* rt, int axis, Kind kind) {
    // An enabled group answers alone, even with 0, so a text or image on the same object is not
    // consulted.
    if (LayoutGroup* g = GroupOf(rt))
        return kind == Kind::Min         ? g->minSize(axis)
               : kind == Kind::Preferred ? g->preferredSize(axis)
                                         : g->flexibleSize(axis);
    // Without a group there is no natural minimum or flexible size; only a LayoutElement can
    // supply one.
    if (kind != Kind::Preferred) return 0;
    if (auto* t = rt->gameObject()->GetComponent<Text>(); t && t->enabled())
        return axis == 0 ? t->preferredWidth() : t->preferredHeight();
    if (auto* i = rt->gameObject()->GetComponent<Image>(); i && i->enabled() && i->sprite) {
        Vector2 n = i->nativeSize();
        return axis == 0 ? n.x : n.y;
    }
    return 0;
}

float Get(const RectTransform* rt, int axis, Kind kind) {
    float v = Source(rt, axis, kind);
    if (LayoutElement* e = ElementOf(rt)) {
        float over = kind == Kind::Min         ? (axis == 0 ? e->minWidth : e->minHeight)
                     : kind == Kind::Preferred ? (axis == 0 ? e->preferredWidth : e->preferredHeight)
                                               : (axis == 0 ? e->flexibleWidth : e->flexibleHeight);
        // Zero is a real override; the default of -1 leaves the natural size in place.
        if (over >= 0) v = over;
    }
    return v;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    return Get(rt, axis, Kind::Min);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    // A LayoutElement with minWidth 50 on an image 20 wide gives 50 here, so callers can
    // interpolate from minimum to preferred without shrinking.
    return std::max(Get(rt, axis, Kind::Min), Get(rt, axis, Kind::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return Get(rt, axis, Kind::Flexible);
}

bool LayoutUtility::TakesPart(const RectTransform* rt) {
    if (!rt->gameObject()->activeInHierarchy()) return false;
    // A disabled LayoutElement counts as absent, so its ignoreLayout has no effect.
    LayoutElement* e = ElementOf(rt);
    return !(e && e->ignoreLayout);
}

}  // namespace engine
