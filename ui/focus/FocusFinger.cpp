/*
 * Keeps a pointer graphic on the focused item. SetData stores the item and shows the finger;
 * Update then asks TargetOf for the item's point on this canvas and moves the pointer through
 * SetPositionDir. The item's UseLerpEffect flag decides between a glide and a jump.
 */
#include "ui/focus/FocusFinger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"

namespace Tessel::Focus {

namespace {
// The outermost canvas above the component, or null when it is under none.
const engine::Canvas* RootCanvasOf(const engine::Component& c) {
    const engine::Canvas* canvas = c.GetComponentInParent<engine::Canvas>();
    if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
    return canvas;
}
}  // namespace

void FocusFinger::Describe(engine::Reflect<FocusFinger>& r) {
    r.Base<engine::Behaviour>();
    r.Field("traContent", &FocusFinger::traContent).Field("_item", &FocusFinger::_item);
}

void FocusFinger::SetData(FocusItem* item) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // The scenes keep the pointer hidden until there is something to point at.
    if (engine::RectTransform* content = traContent.Get(); content && !content->gameObject()->activeSelf())
        content->gameObject()->SetActive(true);
    _item = engine::Ref<FocusItem>(item);
}

void FocusFinger::SetPositionDir(engine::Vector3 pos) {
    engine::Transform* t = traContent ? static_cast<engine::Transform*>(traContent.Get()) : transform();
    t->SetPosition({pos.x, pos.y, 0});
}

engine::Vector3 FocusFinger::PointerPos() const {
    const engine::Transform* t =
        traContent ? static_cast<const engine::Transform*>(traContent.Get()) : transform();
    return t->position();
}

engine::Vector3 FocusFinger::TargetOf(const FocusItem& item) const {
    const engine::Vector3 world = item.GetFocusPos(false);
    const engine::Canvas* from = RootCanvasOf(item);
    const engine::Canvas* to = RootCanvasOf(*this);
    // Under one root canvas both share the same world space; with a canvas missing there is
    // nothing to convert by, so the point is used as it is.
    if (!from || !to || from == to) return world;
    return engine::CanvasScreenToWorld(*to, engine::CanvasWorldToScreen(*from, world));
}

void FocusFinger::Update() {
    FocusItem* item = _item.Get();
    if (!item) return;
    const engine::Vector3 target = TargetOf(*item);
    if (item->UseLerpEffect) {
        // At 60 frames a second this is 15 / 60 = 0.25, a quarter of the remaining way. The cap
        // matters for frames longer than 1/15 s, where the pointer would otherwise shoot past the
        // target.
        const float t = std::min(1.0f, 15 * engine::Time::unscaledDeltaTime());
        SetPositionDir(engine::Vector3::Lerp(PointerPos(), target, t));
    } else {
        SetPositionDir(target);
        // The jump request is used up here, so the next frame glides again.
        item->UseLerpEffect = true;
    }
}

}  // namespace Tessel::Focus
