/*
 * Maps a scroll offset to a range of item indices and keeps live cells for just that range. Init
 * hooks the grid to a ScrollRect, ResetItems sets the count and sizes the content, and Refresh
 * then parks cells outside the range and binds cells for the gaps. The content's anchored y is the
 * one record of the offset, shared by dragging, jumps and smooth scrolls. LateUpdate advances a
 * smooth scroll before refreshing, so the cells match the position just set.
 */
#include "engine/ui/GridAdapter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// ---- set-up
// --------------------------------------------------------------------------------------------------

void GridAdapter::Start() {
    if (!initialized_) Init();
}

void GridAdapter::Init() {
    if (initialized_) return;
    // Returns before the initialized flag is set, so a later Init or ResetItems can succeed once
    // content is assigned.
    if (!content) {
        Debug::LogError("GridAdapter on '" + name() + "': no content to put the cells in");
        return;
    }
    initialized_ = true;
    // The template stays hidden; Refresh activates the copies made from it.
    if (itemPrefab) itemPrefab->gameObject()->SetActive(false);
    ScrollRect* scroll = GetComponent<ScrollRect>();
    if (!scroll) scroll = gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport ? viewport : Ref<RectTransform>(dynamic_cast<RectTransform*>(transform()));
    scroll->horizontal = false;
    scroll->vertical = true;
    // The listener holds a Ref and tests it, since the scroll rect's event may fire after this
    // grid is gone.
    Ref<GridAdapter> self(this);
    scroll->onValueChanged.AddListener([self] {
        if (self) self->Refresh();
    });
    LayoutContent();
}

void GridAdapter::LayoutContent() {
    RectTransform* c = content.Get();
    if (!c) return;
    // Stretched across the top of the viewport; rows grow downwards.
    float y = c->anchoredPosition().y;
    c->SetAnchorMin({0, 1});
    c->SetAnchorMax({1, 1});
    c->SetPivot({0.5f, 1});
    // Rounds up so a partly filled last row counts: 10 items in 3 columns give 12 / 3 = 4 rows.
    int rows = (count_ + std::max(1, columns) - 1) / std::max(1, columns);
    // Spacing lies between rows only: 4 rows of 100 with spacing 10 and padding 5 give 10 + 400 +
    // 30 = 440.
    float height = rows > 0 ? 2 * padding + rows * CellSize().y + (rows - 1) * spacing : 0;
    c->SetSizeDelta({0, height});
    // This y was read before the anchors, pivot and size changed; writing it back keeps the scroll
    // offset.
    c->SetAnchoredPosition({0, y});
}

Vector2 GridAdapter::CellSize() const {
    // Both sides must be set; with one at zero the template decides the whole size.
    if (cellSize.x > 0 && cellSize.y > 0) return cellSize;
    RectTransform* t = itemPrefab.Get();
    if (!t) return {100, 100};
    Rect r = t->rect();
    Vector2 size{r.width, r.height};
    if (auto* le = t->gameObject()->GetComponent<LayoutElement>()) {
        if (le->preferredWidth > 0) size.x = le->preferredWidth;
        if (le->preferredHeight > 0) size.y = le->preferredHeight;
    }
    // The minimum of 1 keeps the row stride above zero for any spacing of zero or more; Refresh
    // divides by that stride.
    return {std::max(1.0f, size.x), std::max(1.0f, size.y)};
}

float GridAdapter::RowStride() const {
    return CellSize().y + spacing;
}

float GridAdapter::ViewHeight() const {
    RectTransform* v = viewport ? viewport.Get() : dynamic_cast<RectTransform*>(transform());
    return v ? v->rect().height : 0;
}

float GridAdapter::MaxScroll() const {
    RectTransform* c = content.Get();
    // Content shorter than the view gives 0, so it cannot be scrolled.
    return c ? std::max(0.0f, c->rect().height - ViewHeight()) : 0;
}

ScrollRect* GridAdapter::scrollRect() const {
    return GetComponent<ScrollRect>();
}

float GridAdapter::scrollOffset() const {
    // LayoutContent pins the content by its top edge, so moving it up by 200 gives an anchored y
    // of 200.
    return content ? content->anchoredPosition().y : 0;
}

void GridAdapter::SetScrollOffset(float offset) {
    if (!content) return;
    content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(offset, 0.0f, MaxScroll())});
    Refresh();
}

// ---- items
// ---------------------------------------------------------------------------------------------------

void GridAdapter::ResetItems(int count, bool keepEndEdge, bool keepVelocity) {
    if (!initialized_) Init();
    if (!initialized_) return;
    // Must be taken before the relayout. With height 1000 and offset 300 it is 700; if the height
    // grows to 1400, the kept offset becomes 700, still 700 from the bottom.
    float fromBottom = content->rect().height - scrollOffset();
    // Parking every live cell makes Refresh bind them all again, even for indices that were
    // already in view.
    for (auto& h : visible_) Park(std::move(h));
    visible_.clear();
    count_ = std::max(0, count);
    LayoutContent();
    ScrollRect* scroll = scrollRect();
    if (scroll && !keepVelocity) scroll->StopMovement();
    float offset = keepEndEdge ? content->rect().height - fromBottom : scrollOffset();
    content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(offset, 0.0f, MaxScroll())});
    Refresh();
}

CellViewsHolder* GridAdapter::GetCellViewsHolderIfVisible(int index) const {
    for (auto& h : visible_)
        if (h->ItemIndex == index) return h.get();
    return nullptr;
}

std::unique_ptr<CellViewsHolder> GridAdapter::CreateViewsHolder() {
    return std::make_unique<CellViewsHolder>();
}

void GridAdapter::UpdateCellViewsHolder(CellViewsHolder& holder) {
    if (onUpdateCell) onUpdateCell(holder);
}

void GridAdapter::Park(std::unique_ptr<CellViewsHolder> holder) {
    if (!holder || !holder->root) return;  // a cell destroyed from outside is simply dropped
    holder->ItemIndex = -1;
    holder->root->SetActive(false);
    parked_.push_back(std::move(holder));
}

std::unique_ptr<CellViewsHolder> GridAdapter::TakeCell() {
    // The cell parked last is reused first; holders whose object was destroyed meanwhile are
    // dropped on the way.
    while (!parked_.empty()) {
        auto h = std::move(parked_.back());
        parked_.pop_back();
        if (h->root) return h;
    }
    if (!itemPrefab) return nullptr;
    GameObject* cell = Instantiate(itemPrefab->gameObject(), content.Get(), false);
    if (!cell) return nullptr;
    auto h = CreateViewsHolder();
    h->CollectViews(cell);
    return h;
}

void GridAdapter::Place(CellViewsHolder& holder) {
    RectTransform* rt = holder.rectTransform.Get();
    if (!rt) return;
    int cols = std::max(1, columns);
    Vector2 size = CellSize();
    // Item 7 in 3 columns lands in row 2, column 1, both counted from 0.
    int row = holder.ItemIndex / cols, col = holder.ItemIndex % cols;
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    // The stride already counts the cell's own scale (a template sized with it), so the rect does not.
    Vector3 scale = rt->localScale();
    // A size of 100 at scale 0.5 needs a rect of 200 to cover 100. A zero scale leaves the size
    // undivided.
    rt->SetSizeDelta({scale.x != 0 ? size.x / scale.x : size.x, scale.y != 0 ? size.y / scale.y : size.y});
    // Anchored y grows upwards, so rows go negative: row 2, column 1 with size 100, spacing 10 and
    // padding 5 sits at (115, -225).
    rt->SetAnchoredPosition({padding + col * (size.x + spacing), -(padding + row * (size.y + spacing))});
}

void GridAdapter::Refresh() {
    // A cell callback that scrolls leads back here while the list is being rebuilt. The nested
    // call returns at once, and the next Refresh picks up the new offset.
    if (!initialized_ || refreshing_ || !content) return;
    refreshing_ = true;
    int cols = std::max(1, columns);
    int first = 0, last = -1;  // item range in view, inclusive
    if (count_ > 0) {
        float stride = RowStride();
        float top = scrollOffset() - padding, bottom = top + ViewHeight();
        int rows = (count_ + cols - 1) / cols;
        // With stride 110, padding 5, offset 230 and a view of 300, top is 225 and bottom 525,
        // giving rows 2 to 4, or items 6 to 14 in 3 columns. Flooring before the clamp turns a top
        // inside the padding into row 0.
        int firstRow = std::clamp(static_cast<int>(std::floor(top / stride)), 0, rows - 1);
        int lastRow = std::clamp(static_cast<int>(std::floor(bottom / stride)), 0, rows - 1);
        first = firstRow * cols;
        last = std::min(count_ - 1, lastRow * cols + cols - 1);
    }
    // Park what left the view, keep what stays, then fill the gaps in item order.
    std::vector<std::unique_ptr<CellViewsHolder>> keep;
    for (auto& h : visible_) {
        // With no items the range is 0 to -1, which no index fits, so every cell is parked.
        if (h && h->root && h->ItemIndex >= first && h->ItemIndex <= last)
            keep.push_back(std::move(h));
        else
            Park(std::move(h));
    }
    visible_.clear();
    size_t k = 0;
    for (int i = first; i <= last; ++i) {
        // The kept cells are still in ascending order, so one cursor is enough to merge them. They
        // are neither placed nor bound again.
        if (k < keep.size() && keep[k]->ItemIndex == i) {
            visible_.push_back(std::move(keep[k++]));
            continue;
        }
        auto h = TakeCell();
        if (!h) break;
        // The index must be set first, as Place and the update callback both read it.
        h->ItemIndex = i;
        Place(*h);
        h->root->SetActive(true);
        // Taken before the pointer is moved into the list; the holder itself stays at the same
        // address.
        CellViewsHolder& ref = *h;
        visible_.push_back(std::move(h));
        World::Guard("UpdateCellViewsHolder", name(), [&] { UpdateCellViewsHolder(ref); });
    }
    refreshing_ = false;
}

// ---- scrolling
// -----------------------------------------------------------------------------------------------

float GridAdapter::TargetOffset(int index, float viewportPos, float itemPos) const {
    // An index out of range goes to the nearest item. For item 12 in 3 columns, stride 110 and
    // padding 5, the top is 445; centring a cell of 100 in a view of 300 gives 445 + 50 - 150 =
    // 345.
    int row = std::clamp(index, 0, std::max(0, count_ - 1)) / std::max(1, columns);
    float itemTop = padding + row * RowStride();
    float target = itemTop + itemPos * CellSize().y - viewportPos * ViewHeight();
    return std::clamp(target, 0.0f, MaxScroll());
}

void GridAdapter::ScrollTo(int index, float viewportPos, float itemPos) {
    if (count_ == 0) return;
    // Stops leftover inertia, which would carry the content away from the target.
    if (ScrollRect* s = scrollRect()) s->StopMovement();
    SetScrollOffset(TargetOffset(index, viewportPos, itemPos));
}

bool GridAdapter::SmoothScrollTo(int index, float duration, float viewportPos, float itemPos,
                                 std::function<bool(float)> onProgress, bool allowInterrupt) {
    if (smooth_.running || count_ == 0 || !initialized_) return false;
    if (ScrollRect* s = scrollRect()) s->StopMovement();
    smooth_ =
        Smooth{true,           scrollOffset(),       TargetOffset(index, viewportPos, itemPos), duration, 0,
               allowInterrupt, std::move(onProgress)};
    // Without a duration the single step runs now with t at 1, so the scroll has ended before this
    // returns.
    if (duration <= 0) RunSmoothScroll();
    return true;
}

void GridAdapter::RunSmoothScroll() {
    ScrollRect* s = scrollRect();
    // A drag ends the scroll where it is, without a last onProgress call.
    if (smooth_.allowInterrupt && s && s->dragging()) {
        smooth_.running = false;
        return;
    }
    smooth_.elapsed += Time::unscaledDeltaTime();
    float t = smooth_.duration > 0 ? std::min(1.0f, smooth_.elapsed / smooth_.duration) : 1.0f;
    // Eases in and out: t 0.25 gives about 0.16, 0.5 gives 0.5, and 1 lands exactly on the target.
    // onProgress gets the plain t.
    float eased = t * t * (3 - 2 * t);
    if (s) s->StopMovement();
    SetScrollOffset(smooth_.from + (smooth_.to - smooth_.from) * eased);
    bool goOn = true;
    if (smooth_.onProgress)
        World::Guard("SmoothScrollTo progress", name(), [&] { goOn = smooth_.onProgress(t); });
    // Cleared after the callback, so a SmoothScrollTo made from inside onProgress is still
    // refused.
    if (t >= 1 || !goOn) smooth_.running = false;
}

void GridAdapter::LateUpdate() {
    if (smooth_.running) RunSmoothScroll();
    // Runs even without a scroll, which also catches a changed viewport height or content moved by
    // other code.
    Refresh();
}

void GridAdapter::Describe(Reflect<GridAdapter>& r) {
    r.Base<Behaviour>();
    r.Field("itemPrefab", &GridAdapter::itemPrefab)
        .Field("viewport", &GridAdapter::viewport)
        .Field("content", &GridAdapter::content)
        .Field("spacing", &GridAdapter::spacing)
        .Field("columns", &GridAdapter::columns)
        .Field("padding", &GridAdapter::padding)
        .Field("cellSize", &GridAdapter::cellSize);
}

}  // namespace engine
