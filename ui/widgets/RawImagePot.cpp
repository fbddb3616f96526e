/*
 * Pins both anchors to one point before setting the size, because a size delta equals the rect's
 * size only when the anchors coincide.
 */
#include "ui/widgets/RawImagePot.h"

namespace TesselUI {

using namespace engine;

void RawImagePot::Describe(Reflect<RawImagePot>& r) {
    r.Base<RawImage>();
    r.Field("OriginSize", &RawImagePot::OriginSize);
    r.Method("SetOriginSize", &RawImagePot::SetOriginSize);
}

void RawImagePot::SetOriginSize() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(OriginSize);
}

}  // namespace TesselUI
