// The grid list: the viewport and content it makes for itself, the template readied as a sized cell,
// lists shown from their first item (empty, ten then three, none), the caller's list shared rather than
// copied, and every active cell view of a cell filled with the same item.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/RegisterUiTypes.h"
#include "ui/UIStateDump.h"
#include "ui/widgets/SimpleCellView.h"
#include "ui/widgets/SimpleScroller.h"

using namespace engine;
using TesselUI::IList;
using TesselUI::SimpleScroller;
using TesselUI::SimpleViewHolder;

namespace {

// Writes what it was last given, so recycled cells can be read.
class RecordingView : public TesselUI::SimpleCellView {
public:
    int index = -1;
    std::string text;
    int updates = 0;
    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override {
        index = holder.ItemIndex;
        text = data.has_value() ? std::any_cast<std::string>(data) : std::string("<none>");
        ++updates;
    }
    static void Describe(Reflect<RecordingView>& r) { r.Base<TesselUI::SimpleCellView>(); }
};

struct Scroller : uitest::UiFixture {
    SimpleScroller* scroller = nullptr;
    GameObject* cellTemplate = nullptr;

    Scroller() {
        ::RegisterUiTypes();
        TypeRegistry::Register<RecordingView>("RecordingView");
        GameObject* go = Node("Mails", {540, 960}, {600, 1000});
        // The scroller stays inactive until the template is complete and assigned, because it sets
        // itself up as soon as it is activated.
        go->SetActive(false);
        scroller = go->AddComponent<SimpleScroller>();
        // The template: a view on the cell, one on an active child, one on an inactive child.
        cellTemplate = Node("MailCell", {540, 960}, {300, 100}, go->transform());
        // The scale differs from one so that the test can tell the scaled cell size from the plain
        // rectangle.
        cellTemplate->transform()->SetLocalScale({2, 1.5f, 1});
        cellTemplate->AddComponent<RecordingView>();
        Node("Title", {540, 960}, {100, 50}, cellTemplate->transform())->AddComponent<RecordingView>();
        GameObject* hidden = Node("Badge", {540, 960}, {50, 50}, cellTemplate->transform());
        hidden->AddComponent<RecordingView>();
        hidden->SetActive(false);
        scroller->itemPrefab = Ref<RectTransform>(Rt(cellTemplate));
        go->SetActive(true);
    }

    static std::shared_ptr<IList> Strings(const std::string& prefix, int n) {
        auto list = std::make_shared<IList>();
        for (int i = 0; i < n; ++i) list->push_back(prefix + std::to_string(i));
        return list;
    }
    // (item index, text) of the cell roots in view, by item.
    std::vector<std::pair<int, std::string>> Shown() const {
        // Reads the view on each cell's root, so the views on the children do not appear here. The
        // pairs keep the order of `visibleCells`.
        std::vector<std::pair<int, std::string>> out;
        for (auto& c : scroller->visibleCells()) {
            auto* v = c->root->GetComponent<RecordingView>();
            out.emplace_back(v->index, v->text);
        }
        return out;
    }
};

// No frame is run before these checks, so the whole setup has to happen during activation. The
// viewport and content are looked up by name and then compared with the scroller's own references.
TEST_F(Scroller, MakesViewPortAndContentAndReadiesTheTemplateAsASizedCell) {
    Transform* viewport = scroller->transform()->Find("ViewPort");
    ASSERT_TRUE(viewport);
    auto* v = static_cast<RectTransform*>(viewport);
    EXPECT_EQ(v->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(v->anchorMax(), (Vector2{1, 1}));
    EXPECT_FLOAT_EQ(v->rect().height, 1000) << "stretched over the scroller";
    Transform* content = viewport->Find("Content");
    ASSERT_TRUE(content);
    EXPECT_EQ(scroller->viewport.Get(), viewport);
    EXPECT_EQ(scroller->content.Get(), content);
    EXPECT_FALSE(cellTemplate->activeSelf());
    auto* le = cellTemplate->GetComponent<LayoutElement>();
    ASSERT_TRUE(le) << "a layout element is added when missing";
    // The template's size is multiplied by its scale: 300 * 2 = 600 wide and 100 * 1.5 = 150 high.
    // The width equals that of the scroller, which leaves one column.
    EXPECT_FLOAT_EQ(le->preferredWidth, 600);
    EXPECT_FLOAT_EQ(le->preferredHeight, 150);
    EXPECT_TRUE(scroller->IsInitialized()) << "set up at creation, not in the first frame";
    EXPECT_TRUE(scroller->visibleCells().empty()) << "empty until the first list";
}

TEST_F(Scroller, ListsShowFromTheirFirstItemAndReplaceEachOther) {
    scroller->SetDatas(std::make_shared<IList>());
    EXPECT_TRUE(scroller->visibleCells().empty());

    auto ten = Strings("a", 10);
    scroller->SetDatas(ten);
    EXPECT_EQ(scroller->Data.get(), ten.get()) << "the caller's list, not a copy";
    auto shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), (std::pair<int, std::string>{0, "a0"}));
    for (auto& [i, text] : shown) EXPECT_EQ(text, "a" + std::to_string(i));
    // Two rows of 150 pixels are scrolled away, so the first cell in view is no longer item 0. The
    // next list must then start from its first item again, in spite of this offset.
    scroller->SetScrollOffset(150 * 2);
    h.Step();
    EXPECT_GT(Shown().front().first, 0);

    scroller->SetDatas(Strings("b", 3));
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, std::string>>{{0, "b0"}, {1, "b1"}, {2, "b2"}}));
    EXPECT_EQ(scroller->GetItemsCount(), 3);

    // The caller changes its list: only SetDatas redraws, and a shrunk list reaches the views empty.
    auto shared = Strings("c", 2);
    // The scroller and the test hold the same list. Changing an element does not reach the views
    // by itself, so after a frame the first cell still shows the text it was last given.
    scroller->SetDatas(shared);
    (*shared)[0] = std::string("changed");
    h.Step();
    EXPECT_EQ(Shown().front().second, "c0");
    shared->pop_back();
    // Asks for two items while the list has one left. Index 0 now shows the changed text, and
    // index 1 lies past the end, so its view gets an empty value instead of a read outside the
    // list.
    scroller->ResetItems(2);
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, std::string>>{{0, "changed"}, {1, "<none>"}}));

    scroller->ClearActive();
    EXPECT_TRUE(scroller->visibleCells().empty());
    EXPECT_EQ(scroller->Data.get(), shared.get()) << "ClearActive leaves the list";
}

// An offset of 150 makes the view span 150 to 1150. Row 0 ends exactly at 150 and is left out,
// while row 7 spans 1050 to 1200 and counts although it is cut off.
TEST_F(Scroller, TheUiDumpListsItemCountAndLiveCellsByPath) {
    scroller->SetDatas(Strings("a", 10));
    scroller->SetScrollOffset(150);
    h.Step();
    auto grid = TesselUI::UIStateDump()["grids"]["Canvas/Mails"];
    EXPECT_EQ(grid["items"].OptInt(-1), 10);
    EXPECT_EQ(grid["cells"].ToString(), "[1,2,3,4,5,6,7]") << "rows 1 to 7 meet the 1000 px view";
}

// A null list must remove the four cells already shown and also clear `Data`. The log is emptied
// first, so the error found must come from this call. The later step makes sure that no cell
// returns in the next frame.
TEST_F(Scroller, NoListIsLoggedAndShowsAnEmptyGrid) {
    scroller->SetDatas(Strings("a", 4));
    h.log().Clear();
    scroller->SetDatas(nullptr);
    EXPECT_TRUE(h.log().Contains("SetDatas", LogLevel::Error)) << h.log().Dump();
    EXPECT_TRUE(scroller->visibleCells().empty());
    EXPECT_EQ(scroller->Data, nullptr);
    h.Step();
    EXPECT_TRUE(scroller->visibleCells().empty());
}

TEST_F(Scroller, EveryActiveViewOfACellGetsTheSameItemAndAnInactiveChildsViewNone) {
    scroller->SetDatas(Strings("m", 5));
    ASSERT_FALSE(scroller->visibleCells().empty());
    for (auto& c : scroller->visibleCells()) {
        // Inactive children are included, so all three views are found: the cell's own, then the
        // title's, then the badge's. The last must have had no update at all, which its counter
        // shows more strictly than its text would.
        auto views = c->root->GetComponentsInChildren<RecordingView>(true);
        ASSERT_EQ(views.size(), 3u);
        std::string want = "m" + std::to_string(c->ItemIndex);
        EXPECT_EQ(views[0]->text, want) << "the cell's own view";
        EXPECT_EQ(views[1]->text, want) << "the active child's view";
        EXPECT_EQ(views[2]->updates, 0) << "the inactive child's view";
        // The visible cells are handed out as a base type, so the cast checks that the scroller
        // made its own kind of holder. The holder's size element must be the one on this cell's
        // root and not the template's.
        auto* holder = dynamic_cast<SimpleViewHolder*>(c.get());
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->sizeElement.Get(), c->root->GetComponent<LayoutElement>());
    }
}

}  // namespace
