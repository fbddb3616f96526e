#pragma once
// GridAdapter: a virtualised grid over a long list. Only the cells of the rows in view exist as live
// objects; a cell that leaves the view is parked and reused for the next item coming in, which is handed to
// UpdateCellViewsHolder (or `onUpdateCell`) with its item index. Rows run down from the top of `content`
// inside `viewport`; `columns` cells a row, `spacing` between cells, `padding` around them. Dragging and
// inertia come from a ScrollRect on the same object (added when missing, vertical only).
//
// Scroll offset: how far the content is moved up, 0 showing the first row at the top.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/CellViewsHolder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect;

class GridAdapter : public Behaviour {
public:
    // ---- parameters (set up with the screen) ----
    Ref<RectTransform> itemPrefab;  // the cell template, kept inactive
    Ref<RectTransform> viewport;    // null: this object's rect
    Ref<RectTransform> content;     // the parent of the cells, inside the viewport
    float spacing = 0;              // between neighbouring cells, both ways
    int columns = 1;                // cells a row
    float padding = 0;              // around the cells, inside the content
    Vector2 cellSize;               // zero: the template's preferred size, else its rect size

    /// Called for each cell made or recycled for an item, after UpdateCellViewsHolder's default.
    std::function<void(CellViewsHolder&)> onUpdateCell;

    static void Describe(Reflect<GridAdapter>& r);

    /// Makes the scroll rect and lays out the content; done by the first-frame step when not called before.
    void Init();
    bool IsInitialized() const { return initialized_; }

    /// Shows `count` items from scratch: every live cell is released and the visible ones are made again.
    /// `keepEndEdge` keeps the content's bottom edge where it was in the view (items added at the top stay
    /// out of sight); `keepVelocity` lets a fling go on.
    void ResetItems(int count, bool keepEndEdge = false, bool keepVelocity = false);
    int GetItemsCount() const { return count_; }

    /// Moves the view in `duration` seconds (unscaled) until the point `itemPos` (0 top edge .. 1 bottom
    /// edge) of item `index` sits at `viewportPos` (0 top .. 1 bottom) of the viewport, within the content's
    /// range. `onProgress` gets 0..1 each frame and may return false to stop there; with `allowInterrupt` a
    /// drag stops it. False (nothing done) while another smooth scroll runs or when there are no items.
    bool SmoothScrollTo(int index, float duration, float viewportPos = 0, float itemPos = 0,
                        std::function<bool(float)> onProgress = {}, bool allowInterrupt = true);
    bool IsSmoothScrolling() const { return smooth_.running; }
    /// The same at once.
    void ScrollTo(int index, float viewportPos = 0, float itemPos = 0);

    float scrollOffset() const;
    void SetScrollOffset(float offset);
    ScrollRect* scrollRect() const;

    /// The live cells, by item index.
    const std::vector<std::unique_ptr<CellViewsHolder>>& visibleCells() const { return visible_; }
    /// The live cell of item `index`, or null when it is out of view.
    CellViewsHolder* GetCellViewsHolderIfVisible(int index) const;
    /// Makes and parks cells so they match the current scroll offset (done every frame and on each move).
    void Refresh();

    void Start() override;
    void LateUpdate() override;

protected:
    /// A holder for a new cell; derived grids return their own holder type.
    virtual std::unique_ptr<CellViewsHolder> CreateViewsHolder();
    /// Fills a cell for the item at its ItemIndex.
    virtual void UpdateCellViewsHolder(CellViewsHolder& holder);

private:
    struct Smooth {
        bool running = false;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        bool allowInterrupt = true;
        std::function<bool(float)> onProgress;
    };
    Vector2 CellSize() const;
    float RowStride() const;
    float ViewHeight() const;
    float MaxScroll() const;
    float TargetOffset(int index, float viewportPos, float itemPos) const;
    void LayoutContent();
    void Park(std::unique_ptr<CellViewsHolder> holder);
    std::unique_ptr<CellViewsHolder> TakeCell();
    void Place(CellViewsHolder& holder);
    void RunSmoothScroll();

    bool initialized_ = false;
    int count_ = 0;
    std::vector<std::unique_ptr<CellViewsHolder>> visible_;  // by item index
    std::vector<std::unique_ptr<CellViewsHolder>> parked_;
    Smooth smooth_;
    bool refreshing_ = false;
};

}  // namespace engine
