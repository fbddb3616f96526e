/*
 * Computes a target rectangle in the game area's own units, then carries it through world space
 * into the units of the panel's parent and of the panel, so differing scales between them are
 * allowed for. Each fit ends by storing a snapshot of the sizes and positions it depended on.
 * LateUpdate compares a fresh snapshot with the stored one and fits again only on a difference.
 */
#include "client/services/FullScreen.h"

#include <cmath>

#include "client/services/ScreenFit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace GameClient {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {
Vector2 SizeOf(const RectTransform* t) {
    if (!t) return {};
    const Rect r = t->rect();
    return {r.width, r.height};
}
}  // namespace

FullScreen::Seen FullScreen::Look() const {
    Seen s;
    s.own = SizeOf(RectTransform::Of(transform()));
    // Without a layout the areas stay zero, so one that appears later with a real size differs
    // from the snapshot and triggers a fit.
    if (ScreenFit* fit = ScreenFit::Ins()) {
        s.area = SizeOf(fit->GameArea.Get());
        if (RectTransform* safe = fit->SafeArea.Get()) {
            // The size is read before the position because asking for the rectangle settles the
            // panel.
            s.safe = SizeOf(safe);
            s.safeScale = {safe->localScale().x, safe->localScale().y};
            s.safePosition = safe->localPosition();
        }
    }
    return s;
}

void FullScreen::OnEnable() {
    Fit();
}

void FullScreen::LateUpdate() {
    if (Look() == seen_) return;
    Fit();
}

void FullScreen::Fit() {
    ScreenFit* fit = ScreenFit::Ins();
    RectTransform* panel = RectTransform::Of(transform());
    RectTransform* area = fit ? fit->GameArea.Get() : nullptr;
    // Leaving here keeps the old snapshot, so LateUpdate tries again while the two differ.
    if (!panel || !area || !panel->parent()) return;
    Rect r = area->rect();
    if (RectTransform* safe = fit->SafeArea.Get()) {
        // The safe panel's rectangle in game-area units: centred on its position, its size times its scale.
        const Vector2 size = SizeOf(safe);  // settles the panel, so its position is current
        const Vector3 at = safe->localPosition();
        const float w = size.x * safe->localScale().x, h = size.y * safe->localScale().y;
        // Each side starts at the game area's edge. With an area from -500 to 500 and a safe panel
        // 900 wide at x 20, ExtendToLeft off gives xMin 20 - 450 = -430; with the right side still
        // extended the width is 930.
        float xMin = r.xMin(), xMax = r.xMax(), yMin = r.yMin(), yMax = r.yMax();
        if (!ExtendToLeft) xMin = at.x - w / 2;
        if (!ExtendToRight) xMax = at.x + w / 2;
        if (!ExtendToBottom) yMin = at.y - h / 2;
        if (!ExtendToTop) yMax = at.y + h / 2;
        r = {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    engine::Transform* parent = panel->parent();
    const Vector2 c = r.center();
    const Vector3 world = area->TransformPoint({c.x, c.y, 0});
    const Vector3 local = parent->InverseTransformPoint(world);
    panel->SetLocalPosition({local.x, local.y, panel->localPosition().z});
    // The size as a vector: scale and rotation only, no translation.
    const Vector3 origin = panel->InverseTransformPoint(area->TransformPoint({0, 0, 0}));
    const Vector3 tip = panel->InverseTransformPoint(area->TransformPoint({r.width, r.height, 0}));
    // The absolute value keeps the size positive under a mirrored axis. A panel at twice the
    // area's scale gets 500 for a width of 1000.
    panel->SetSizeDelta({std::fabs(tip.x - origin.x), std::fabs(tip.y - origin.y)});
    // Taken after the writes, so that the panel's own new size is not seen as a change in the next
    // LateUpdate.
    seen_ = Look();
}

void FullScreen::Describe(engine::Reflect<FullScreen>& r) {
    r.Base<engine::Behaviour>();
    r.Field("ExtendToTop", &FullScreen::ExtendToTop)
        .Field("ExtendToBottom", &FullScreen::ExtendToBottom)
        .Field("ExtendToLeft", &FullScreen::ExtendToLeft)
        .Field("ExtendToRight", &FullScreen::ExtendToRight);
}

}  // namespace GameClient
