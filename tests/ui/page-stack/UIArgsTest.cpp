// The text form of open arguments in the dialogs' logs: texts as they are, numbers shortest, booleans
// True/False, an object as its name and "null" once it is gone; and what MakeArgs stores.

#include <gtest/gtest.h>

#include <functional>

#include "tests/ui/page-stack/PageStackFixture.h"

namespace pagestacktest {
namespace {

using TesselUI::ArgText;
using TesselUI::MakeArg;

TEST_F(PageStackTest, ArgumentsAreWrittenShortestAndObjectsByName) {
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    std::any goneArg = MakeArg(gone);
    engine::DestroyImmediate(gone);
    struct Case {
        std::any value;
        const char* text;
    };
    const Case cases[] = {
        {MakeArg("this is args"), "this is args"},
        {MakeArg(12), "12"},
        {MakeArg(45.0f), "45"},
        {MakeArg(45.0), "45"},
        {MakeArg(0.1f), "0.1"},
        {MakeArg(-2.5), "-2.5"},
        {MakeArg(true), "True"},
        {MakeArg(false), "False"},
        {MakeArg(stack), "UIStack"},
        {MakeArg(stack->gameObject()), "UIStack"},
        {MakeArg(engine::Ref<engine::GameObject>(stack->gameObject())), "UIStack"},
        {goneArg, "null"},
        {MakeArg(nullptr), "null"},
        {std::any(), ""},
        {MakeArg(std::function<void(bool)>()), "callback"},
    };
    for (const Case& c : cases) EXPECT_EQ(ArgText(c.value), c.text) << c.text;
    EXPECT_EQ(MakeArg("x").type(), typeid(std::string)) << "literals are stored as texts";
    EXPECT_EQ(MakeArg(stack).type(), typeid(engine::Ref<engine::Object>)) << "objects as handles";
}

}  // namespace
}  // namespace pagestacktest
