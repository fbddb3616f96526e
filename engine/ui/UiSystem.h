#pragma once
// The UI canvases of one World: which canvases are live, their draw order, and the canvas update that
// runs once per frame before drawing (scalers, canvas placement, rect fields written directly, layout).
// The update runs in the render phase, before the canvas pass reads anything, and at most once a frame
// unless forced (Canvas::ForceUpdateCanvases).

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class World;

class UiSystem {
public:
    explicit UiSystem(World& world);

    /// The current World's UI system (made on first use).
    static UiSystem& Get();

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    /// Active sorting canvases in draw order (first drawn first): camera canvases, then overlays; each by
    /// sortingOrder, then hierarchy order.
    std::vector<Canvas*> SortingCanvases();

    /// Runs the canvas update unless it already ran this frame (`force` runs it anyway).
    void UpdateCanvases(bool force = false);

private:
    /// The rect revision at which this root canvas's tree was last synced (0: never).
    uint64_t& SyncedRevision(const Canvas* canvas);

    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<std::pair<ObjectId, uint64_t>> synced_;  // per root canvas
    uint64_t updatedFrame_ = UINT64_MAX;
};

}  // namespace engine
