/*
 * Prepares a grid in Awake and then drives it through the base GridAdapter, whose overridden hooks
 * create the holders and fill them from Data by index. New data travels from SetDatas through
 * ResetItems to UpdateCellViewsHolder, which passes one item to the ISimpleCellView parts of the
 * cell. Data is read again at every cell update, so a change to the shared list shows when a cell
 * is next filled.
 */
#include "ui/widgets/SimpleScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"
#include "ui/widgets/ISimpleCellView.h"

namespace TesselUI {

using namespace engine;

namespace {
RectTransform* MakeRect(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    go->transform()->SetParent(parent, false);
    return static_cast<RectTransform*>(go->transform());
}
}  // namespace

void SimpleScroller::Awake() {
    if (RectTransform* cell = itemPrefab.Get()) {
        cell->gameObject()->SetActive(false);
        auto* le = cell->gameObject()->GetComponent<LayoutElement>();
        if (!le) le = cell->gameObject()->AddComponent<LayoutElement>();
        if (__AUTO_ITEM_SIZE) {
            Rect r = cell->rect();
            // The rect leaves out the template's own scale, so it is multiplied in: a width of 200
            // at scale 0.5 prefers 100.
            le->preferredWidth = r.width * cell->localScale().x;
            le->preferredHeight = r.height * cell->localScale().y;
        }
    }
    if (!viewport) {
        RectTransform* v = MakeRect("ViewPort", transform());
        v->SetAnchorMin({0, 0});
        v->SetAnchorMax({1, 1});
        v->SetSizeDelta({0, 0});
        v->SetAnchoredPosition({0, 0});
        viewport = Ref<RectTransform>(v);
    }
    // Has to follow the viewport step, since a new content object is parented to the viewport.
    if (!content) content = Ref<RectTransform>(MakeRect("Content", viewport.Get()));
    Init();
}

void SimpleScroller::SetDatas(std::shared_ptr<IList> datas) {
    // Empties the grid while Data still holds the old list, so the early return for a null list
    // leaves no old items counted.
    ResetItems(0, false, false);
    Data = std::move(datas);
    if (!Data) {
        Debug::LogError("SimpleScroller.SetDatas on '" + name() + "': no list given; the grid stays empty");
        return;
    }
    ResetItems(static_cast<int>(Data->size()), false, false);
}

void SimpleScroller::ClearActive() {
    ResetItems(0, false, false);
}

std::unique_ptr<CellViewsHolder> SimpleScroller::CreateViewsHolder() {
    return std::make_unique<SimpleViewHolder>();
}

void SimpleScroller::UpdateCellViewsHolder(CellViewsHolder& holder) {
    GameObject* cell = holder.root.Get();
    if (!cell) return;
    // The caller's list may have shrunk since the last reset: a missing item reaches the views empty.
    std::any empty;
    int i = holder.ItemIndex;
    const std::any& data = Data && i >= 0 && i < static_cast<int>(Data->size()) ? (*Data)[i] : empty;
    // The unchecked cast relies on CreateViewsHolder making SimpleViewHolder objects.
    auto& simple = static_cast<SimpleViewHolder&>(holder);
    for (ISimpleCellView* view : cell->GetComponentsInChildren<ISimpleCellView>(false))
        view->UpdateCell(simple, data);
}

void SimpleScroller::Describe(Reflect<SimpleScroller>& r) {
    r.Base<GridAdapter>();
    r.Field("__AUTO_ITEM_SIZE", &SimpleScroller::__AUTO_ITEM_SIZE);
    r.Method("ClearActive", &SimpleScroller::ClearActive);
}

}  // namespace TesselUI
