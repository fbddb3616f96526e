// The demonstration logger: one line per notification, starting with its object's name, in the forms the
// demo scene's script reads (" OnUIShow : " with the arguments run together, " OnUIPause True",
// " OnUIResumeFalse", ...).

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/ui/page-stack/PageStackFixture.h"

namespace pagestacktest {
namespace {

TEST_F(PageStackTest, MsgTestLogsEachNotificationOfItsObject) {
    auto panel = DialogTemplate("Panel", "MsgTest");
    auto other = DialogTemplate("Other", "MsgTest");
    h.log().Clear();
    stack->Cover({panel}, TesselUI::MakeArgs("this is args", 12, 45.0f, stack));
    stack->Overlay({other});
    stack->Cover({other});
    stack->Back(false);
    stack->Back(true);
    std::vector<std::string> lines;
    for (const auto& e : h.log().Entries())
        if (e.level == engine::LogLevel::Info) lines.push_back(e.text);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Panel OnUISpawned", "Panel OnUIShow : this is args1245UIStack",
                                        "Panel OnUIPause False", "Other OnUISpawned",
                                        "Other OnUIShow : ", "Panel OnUIPause True", "Other OnUIPause True",
                                        "Other OnUISpawned", "Other OnUIShow : ", "Other OnUIClose",
                                        "Other OnUIDespawn", "Panel OnUIResumeTrue", "Other OnUIResumeTrue",
                                        "Other OnUIClose", "Other OnUIDespawn", "Panel OnUIResumeFalse"}));
}

}  // namespace
}  // namespace pagestacktest
