// Typed argument receivers: the open arguments spread over OnUIShowArgs parameters right after that
// behaviour's OnUIShow; (int, string, object), (string) and (bool callback) receivers; lists that do not
// fit (count or types) logged with the class and that receiver skipped while the rest of the group gets
// everything and the stack ends up whole.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "tests/ui/page-stack/PageStackFixture.h"
#include "ui/page-stack/UIShowArgs.h"

namespace pagestacktest {
namespace {

using TesselUI::ArgText;
using TesselUI::MakeArgs;
using TesselUI::UIArgs;

// Deriving from Recorder gives the Spawned and Show lines; the receiver adds an Args line, so the
// order of show and arguments can be read from one list. Describe, being a member, may take the
// address of the private method.
class IntStringObjectReceiver : public Recorder {
    // Not public: the receiver is found all the same.
    void OnUIShowArgs(int n, std::string s, std::any object) {
        Note("Args " + std::to_string(n) + "|" + s + "|" + ArgText(object));
    }

public:
    static void Describe(engine::Reflect<IntStringObjectReceiver>& r) {
        r.Base<Recorder>();
        TesselUI::UIShowArgs::Declare(r, &IntStringObjectReceiver::OnUIShowArgs);
    }
};

class StringReceiver : public Recorder {
public:
    void OnUIShowArgs(const std::string& url) { Note("Args " + url); }
    static void Describe(engine::Reflect<StringReceiver>& r) {
        r.Base<Recorder>();
        TesselUI::UIShowArgs::Declare(r, &StringReceiver::OnUIShowArgs);
    }
};

class CallbackReceiver : public Recorder {
public:
    // Calls back at once, inside Overlay, so the test can check its flag as soon as that returns.
    // An empty function would throw here; the test passes a real one.
    void OnUIShowArgs(std::function<void(bool)> done) {
        Note("Args callback");
        done(true);
    }
    static void Describe(engine::Reflect<CallbackReceiver>& r) {
        r.Base<Recorder>();
        TesselUI::UIShowArgs::Declare(r, &CallbackReceiver::OnUIShowArgs);
    }
};

class StackReceiver : public Recorder {
public:
    // A null argument arrives as an empty handle and is written "none", which sets this line apart
    // from the "null" in the Show line.
    void OnUIShowArgs(engine::Ref<TesselUI::UIStack> stack) {
        Note("Args " + (stack ? stack->name() : "none"));
    }
    static void Describe(engine::Reflect<StackReceiver>& r) {
        r.Base<Recorder>();
        TesselUI::UIShowArgs::Declare(r, &StackReceiver::OnUIShowArgs);
    }
};

class Receivers : public PageStackTest {
protected:
    Receivers() {
        engine::TypeRegistry::Register<IntStringObjectReceiver>("IntStringObjectReceiver");
        engine::TypeRegistry::Register<StringReceiver>("StringReceiver");
        engine::TypeRegistry::Register<CallbackReceiver>("CallbackReceiver");
        engine::TypeRegistry::Register<StackReceiver>("StackReceiver");
    }
    // One template per type, kept for the fixture's life. Every root is named R, so the events
    // show the notification but not the type: two receivers in one group give two equal "R Show"
    // lines.
    std::shared_ptr<engine::Template> Of(const std::string& type) {
        auto& slot = byType_[type];
        if (!slot) slot = DialogTemplate("R", type);
        return slot;
    }

private:
    std::map<std::string, std::shared_ptr<engine::Template>> byType_;
};

TEST_F(Receivers, ArgumentsArriveAsParametersRightAfterTheirShow) {
    bool called = false;
    std::function<void(bool)> done = [&called](bool ok) { called = ok; };
    struct Case {
        const char* type;
        UIArgs args;
        std::vector<std::string> events;
        const char* error;  // part of the logged misfit, or null
    };
    // The misfits still list their Spawned and Show lines, since the arguments are refused after
    // OnUIShow has had them. Types are not converted: 1.5 does not become an int, and a game
    // object is refused where a handle to its UIStack component is wanted.
    const Case cases[] = {
        {"IntStringObjectReceiver",
         MakeArgs(12, "this is args", stack),
         {"R Spawned", "R Show 12 this is args UIStack", "R Args 12|this is args|UIStack"},
         nullptr},
        {"StringReceiver",
         MakeArgs("https://example.invalid/qr"),
         {"R Spawned", "R Show https://example.invalid/qr", "R Args https://example.invalid/qr"},
         nullptr},
        {"CallbackReceiver", UIArgs{done}, {"R Spawned", "R Show callback", "R Args callback"}, nullptr},
        {"StackReceiver", MakeArgs(stack), {"R Spawned", "R Show UIStack", "R Args UIStack"}, nullptr},
        {"StackReceiver", MakeArgs(nullptr), {"R Spawned", "R Show null", "R Args none"}, nullptr},
        {"StringReceiver",
         MakeArgs(5),
         {"R Spawned", "R Show 5"},
         "StringReceiver.OnUIShowArgs on R: argument 0 (int) does not fit its parameter; skipped"},
        {"StringReceiver",
         UIArgs{},
         {"R Spawned", "R Show"},
         "StringReceiver.OnUIShowArgs on R: 0 arguments for 1 parameters; skipped"},
        {"IntStringObjectReceiver",
         MakeArgs(12, "x"),
         {"R Spawned", "R Show 12 x"},
         "2 arguments for 3 parameters"},
        {"IntStringObjectReceiver",
         MakeArgs(1.5f, "x", 1),
         {"R Spawned", "R Show 1.5 x 1"},
         "argument 0 (float) does not fit"},
        {"CallbackReceiver", MakeArgs(true), {"R Spawned", "R Show True"}, "argument 0 (bool) does not fit"},
        {"StackReceiver",
         MakeArgs(stack->gameObject()),
         {"R Spawned", "R Show UIStack"},
         "argument 0 (object) does not fit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + std::string(" ") + std::to_string(c.args.size()) + " args");
        // Clearing the events, the log and the flag lets each case be judged alone; a fitting case
        // requires zero errors in the log.
        Recorder::Events().clear();
        h.log().Clear();
        called = false;
        auto group = stack->Overlay({Of(c.type)}, c.args);
        ASSERT_TRUE(group);
        EXPECT_EQ(Recorder::Events(), c.events);
        if (c.error) {
            EXPECT_EQ(h.log().Count(c.error, engine::LogLevel::Error), 1) << h.log().Dump();
        } else {
            EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
        }
        // True for the callback case that fits, false for the one given a bool, where the receiver
        // is skipped and nothing is called.
        EXPECT_EQ(called, std::string(c.type) == "CallbackReceiver" && !c.error);
        // Empties the stack for the next case; a group left open would add its own pause line to
        // the following events.
        stack->Back(true);
        EXPECT_TRUE(stack->Pages.empty());
    }
}

TEST_F(Receivers, AMisfitSkipsOnlyThatReceiverAndLeavesTheOperationWhole) {
    stack->Overlay(Ts({"A"}));
    Recorder::Events().clear();
    // One text argument fits StringReceiver but is one of three for IntStringObjectReceiver, so
    // the same list fails for the first item and succeeds for the second.
    auto group = stack->Overlay({Of("IntStringObjectReceiver"), Of("StringReceiver")}, MakeArgs("url"));
    ASSERT_TRUE(group);
    // Both items are spawned before either is shown, and the misfit comes first in the group, so
    // the last two lines prove that the show went on past it.
    EXPECT_EQ(Recorder::Events(), (std::vector<std::string>{"A Pause False", "R Spawned", "R Spawned",
                                                            "R Show url", "R Show url", "R Args url"}));
    EXPECT_EQ(h.log().Count("IntStringObjectReceiver.OnUIShowArgs", engine::LogLevel::Error), 1)
        << h.log().Dump();
    EXPECT_EQ(Shape(*stack), "A R+R");
    EXPECT_EQ(stack->TopGroup(), group);
    Recorder::Events().clear();
    // The skipped receiver is closed and despawned like its neighbour, and A, paused without
    // cover, is resumed with False.
    stack->Back(false);
    EXPECT_EQ(Recorder::Events(),
              (std::vector<std::string>{"R Close", "R Close", "R Despawn", "R Despawn", "A Resume False"}));
}

}  // namespace
}  // namespace pagestacktest
