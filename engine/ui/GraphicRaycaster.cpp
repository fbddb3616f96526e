/*
 * Walks the canvas's entries from last to first and appends a result for each graphic that passes
 * the target, clip and shape tests. Results already in the list are kept, and nothing is added
 * when the canvas is missing or inactive.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    int height = Screen::height();
    std::vector<CanvasEntry> entries = WalkCanvas(*canvas, height);
    // Clips are tested with y down from the top: at height 1080, y 100 becomes 980. The graphic's
    // own test keeps the original point.
    Vector2 queuePoint{screenPoint.x, static_cast<float>(height) - screenPoint.y};
    for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
        const CanvasEntry& e = entries[static_cast<size_t>(i)];
        if (!e.graphic->raycastTarget || !e.blocksRaycasts) continue;
        if (!ClipContains(e.clip, queuePoint)) continue;
        if (!e.graphic->Raycast(screenPoint)) continue;
        RaycastResult r;
        r.gameObject = e.graphic->gameObject();
        r.graphic = e.graphic;
        r.sortingOrder = canvas->sortingOrder;
        r.depth = i;
        r.screenPosition = screenPoint;
        r.worldPosition = canvas->ScreenToWorld(screenPoint);
        results.push_back(r);
    }
}

}  // namespace engine
