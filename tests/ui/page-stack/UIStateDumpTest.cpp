// The dump of the UI framework's screens: every active stack by its path, pages bottom first, each group
// as its template names; a stack emptied again dumps no pages; inactive stacks are left out.

#include <gtest/gtest.h>

#include "tests/ui/page-stack/PageStackFixture.h"
#include "ui/UIStateDump.h"

namespace pagestacktest {
namespace {

TEST_F(PageStackTest, DumpListsEachStacksPagesGroupsAndTemplateNames) {
    stack->Overlay(Ts({"A", "B"}));
    stack->Overlay(Ts({"C"}));
    stack->Cover(Ts({"D"}));
    auto* hidden =
        engine::GameObject::CreateWith<engine::RectTransform>("Hidden")->AddComponent<TesselUI::UIStack>();
    hidden->Overlay(Ts({"E"}));
    hidden->gameObject()->SetActive(false);

    auto dump = TesselUI::UIStateDump();
    EXPECT_EQ(dump["stacks"]["Canvas/UIStack"].ToString(), R"([[["A","B"],["C"]],[["D"]]])");
    EXPECT_TRUE(dump["stacks"]["Hidden"].IsNone());
    EXPECT_TRUE(dump["grids"].IsObject());

    stack->BackTo(nullptr, false);
    EXPECT_EQ(TesselUI::UIStateDump()["stacks"]["Canvas/UIStack"].ToString(), "[]");
}

}  // namespace
}  // namespace pagestacktest
