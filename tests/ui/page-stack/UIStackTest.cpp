// The page stack: what every behaviour receives, in order, for each operation (a table of small scripts
// over a recording behaviour), the stack's shape and the instances' active flags after it, the empty-stack
// logs, the pool's reuse of parked instances, instances destroyed from outside, foreign take-backs, and
// where instances and group holders sit.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "tests/ui/page-stack/PageStackFixture.h"

namespace pagestacktest {
namespace {

using engine::GameObject;
using TesselUI::UIGroup;

// Script lines: "overlay A B" / "cover A" (a group of those templates), "back", "backto N" (the N-th group
// opened by the script, counting from 0), "backto none" (a group made for no page), "backto null".
struct Script {
    // Groups are only ever appended, so closing one does not shift the numbers. After "overlay A",
    // "overlay B", "back", "overlay C", "backto 1" still means B's group, kept alive here although
    // it has left the stack.
    std::vector<std::shared_ptr<UIGroup>> opened;

    // May be called several times on one Script: the numbers run on, so "backto 0" in a case's act
    // can name a group its setup opened. The names are turned into templates by the caller,
    // because Ts belongs to the fixture.
    void Run(TesselUI::UIStack& stack, const std::vector<std::string>& lines,
             std::function<TesselUI::UITemplates(const std::vector<std::string>&)> templates) {
        for (const auto& line : lines) {
            std::istringstream in(line);
            std::string op;
            in >> op;
            std::vector<std::string> words;
            for (std::string w; in >> w;) words.push_back(w);
            if (op == "overlay") {
                // The fixed arguments are what the recorder prints after Show, hence "Show a 1" in
                // the expected events.
                opened.push_back(stack.Overlay(templates(words), TesselUI::MakeArgs("a", 1)));
            } else if (op == "cover") {
                opened.push_back(stack.Cover(templates(words), TesselUI::MakeArgs("a", 1)));
            } else if (op == "back") {
                // True destroys the closed instances instead of parking them, so a name opened
                // again later in a script does not come from the pool.
                stack.Back(true);
            } else if (op == "backto") {
                // "none" builds a group directly on the stack without adding it to a page.
                // Building it already spawns Z, which is why "Z Spawned" comes ahead of the closes
                // in that case; nothing shows Z. The at() calls throw on a missing word or a
                // number out of range, which fails the test.
                std::shared_ptr<UIGroup> target;
                if (words.at(0) == "null")
                    target = nullptr;
                else if (words.at(0) == "none")
                    target = std::make_shared<UIGroup>(stack, templates({"Z"}));
                else
                    target = opened.at(std::stoi(words.at(0)));
                stack.BackTo(target, true);
            } else {
                // Records the failure and goes on with the next script line.
                ADD_FAILURE() << "unknown script line " << line;
            }
        }
    }
};

struct Case {
    // Printed with a failure through PrintTo; the registered test name uses the case's index
    // instead.
    const char* name;
    std::vector<std::string> setup;
    std::vector<std::string> act;
    // Compared as a whole list, so an extra, missing or reordered event fails the case. A "True"
    // after Pause or Resume marks covering and uncovering by a page, "False" a change between
    // groups of the same page.
    std::vector<std::string> events;    // what the act delivers
    std::string shape;                  // the stack afterwards
    // Matched by instance name, so two instances of one template in a case cannot be told apart.
    // Every opened instance not listed must be active.
    std::vector<std::string> inactive;  // opened instances left inactive (by name)
    // When null, the act must log no error; when set, this line must appear exactly once and be
    // the only error.
    const char* error = nullptr;        // a line the act logs as an error
};

// gtest finds this by argument-dependent lookup and prints the case's sentence with a failure
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Groups of covered pages close while hidden: BackTo shows nothing before it closes it.
const Case kCases[] = {
    {"overlay on an empty stack makes the first page, nobody pauses",
     {},
     {"overlay A"},
     {"A Spawned", "A Show a 1"},
     "A",
     {}},
    {"cover on an empty stack makes a page, nobody pauses",
     {},
     {"cover A"},
     {"A Spawned", "A Show a 1"},
     "A",
     {}},
    {"a group of two: both spawned in order, then both shown",
     {},
     {"overlay A B"},
     {"A Spawned", "B Spawned", "A Show a 1", "B Show a 1"},
     "A+B",
     {}},
    {"second overlay pauses the first group once",
     {"overlay A"},
     {"overlay B"},
     {"A Pause False", "B Spawned", "B Show a 1"},
     "A B",
     {}},
    {"third overlay pauses only the second group",
     {"overlay A", "overlay B"},
     {"overlay C"},
     {"B Pause False", "C Spawned", "C Show a 1"},
     "A B C",
     {}},
    {"cover over two groups pauses both, then hides them",
     {"overlay A", "overlay B"},
     {"cover C"},
     {"A Pause True", "B Pause True", "C Spawned", "C Show a 1"},
     "A B / C",
     {"A", "B"}},
    {"back from the cover shows both again, resumed from cover only",
     {"overlay A", "overlay B", "cover C"},
     {"back"},
     {"C Close", "C Despawn", "A Resume True", "B Resume True"},
     "A B",
     {}},
    {"back on a page that keeps groups resumes its new top group",
     {"overlay A", "overlay B"},
     {"back"},
     {"B Close", "B Despawn", "A Resume False"},
     "A",
     {}},
    {"back on the only group empties the stack, nothing resumes",
     {"overlay A"},
     {"back"},
     {"A Close", "A Despawn"},
     "",
     {}},
    {"back on an empty stack logs and changes nothing", {}, {"back"}, {}, "", {}, "没有任何界面可以回退"},
    {"backto on an empty stack logs fail", {}, {"backto null"}, {}, "", {}, "fail"},
    {"backto the top group changes nothing and sends nothing",
     {"overlay A", "overlay B"},
     {"backto 1"},
     {},
     "A B",
     {}},
    {"backto across pages: covers and the group above closed top-down, the page resumes, then the target",
     {"overlay A", "overlay B", "overlay C", "cover D", "cover E"},
     {"backto 1"},
     {"E Close", "E Despawn", "D Close (inactive)", "D Despawn (inactive)", "C Close (inactive)",
      "C Despawn (inactive)", "A Resume True", "B Resume True", "B Resume False"},
     "A B",
     {}},
    {"backto within a page: the groups above close top-down, then the target resumes",
     {"overlay A", "overlay B", "overlay C"}, {"backto 0"},
     {"C Close", "C Despawn", "B Close", "B Despawn", "A Resume False"}, "A", {}},
    {"backto the top group of a lower page: only the uncover",
     {"overlay A", "cover B", "overlay C"},
     {"backto 0"},
     {"C Close", "C Despawn", "B Close", "B Despawn", "A Resume True"},
     "A",
     {}},
    {"backto a group on no page closes everything, nothing resumes",
     {"overlay A", "cover B"},
     {"backto none"},
     {"Z Spawned", "B Close", "B Despawn", "A Close (inactive)", "A Despawn (inactive)"},
     "",
     {}},
    {"backto a group closed earlier closes everything",
     {"overlay A", "overlay B", "back", "overlay C"},
     {"backto 1"},
     {"C Close", "C Despawn", "A Close", "A Despawn"},
     "",
     {}},
};

class Notifications : public PageStackTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Notifications, DeliveredInOrderAndTheStackHasItsShape) {
    const Case& c = GetParam();
    auto templates = [this](const std::vector<std::string>& names) { return Ts(names); };
    Script script;
    script.Run(*stack, c.setup, templates);
    // Drops what the setup delivered and logged, so the comparisons below see the act alone.
    Recorder::Events().clear();
    h.log().Clear();
    script.Run(*stack, c.act, templates);
    EXPECT_EQ(Recorder::Events(), c.events);
    EXPECT_EQ(Shape(*stack), c.shape);
    for (const auto& page : stack->Pages) {
        EXPECT_FALSE(page->Groups.empty()) << "a page on the stack is never empty";
        // Pages are kept bottom first, so the last one is the top.
        bool top = page == stack->Pages.back();
        for (const auto& group : page->Groups)
            for (const auto& item : group->Items) {
                // Must stop the test here, since the lines below dereference the instance.
                ASSERT_TRUE(item.Instance);
                bool meantInactive =
                    std::find(c.inactive.begin(), c.inactive.end(), item.Instance->name) != c.inactive.end();
                EXPECT_EQ(item.Instance->activeSelf(), !meantInactive) << item.Instance->name;
                // Checked apart from the table: an entry that wrongly lists an instance of the top
                // page as inactive fails here even if the stack agrees with it.
                if (top) {
                    EXPECT_TRUE(item.Instance->activeSelf()) << "the top page is shown";
                }
            }
    }
    if (c.error) {
        EXPECT_EQ(h.log().Count(c.error, engine::LogLevel::Error), 1) << h.log().Dump();
        EXPECT_EQ(h.log().ErrorCount(), 1) << h.log().Dump();
    } else {
        EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
    }
}

INSTANTIATE_TEST_SUITE_P(PageStack, Notifications, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // gtest allows only letters, digits and underscores in a parameter
                             // name, so the sentences in the table cannot serve.
                             return "case" + std::to_string(info.index);
                         });

TEST_F(PageStackTest, ParkedInstancesComeBackOldestFirstAndAreShownAgain) {
    auto a1 = stack->Overlay(Ts({"A"}));
    auto a2 = stack->Overlay(Ts({"A"}));
    engine::Ref<GameObject> first = a1->Items[0].Instance, second = a2->Items[0].Instance;
    // With the first A still in use, the second overlay has nothing parked to take and must make
    // its own instance.
    ASSERT_NE(first.Id(), second.Id());
    // Back closes from the top, so the parking order is second, first. The pool hands out in that
    // same order: the next overlay gets second, the one after it first.
    stack->Back(false);  // parks the second
    stack->Back(false);  // then the first
    ASSERT_TRUE(first && second);
    for (GameObject* go : {first.Get(), second.Get()}) {
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(go->transform()->parent(), stack->transform()) << "parked under the stack's object";
    }
    // The list is looked up once and read again at the end, after both parked instances have been
    // taken out.
    const auto* list = stack->ListOf(T("A"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->despawned().size(), 2u);
    EXPECT_TRUE(list->spawned().empty());

    Recorder::Events().clear();
    // Different arguments from before show that a reused instance gets a full new round, Spawned
    // and then Show with the new values, not leftovers of its first opening.
    auto again = stack->Overlay(Ts({"A"}), TesselUI::MakeArgs("x"));
    EXPECT_EQ(again->Items[0].Instance.Id(), second.Id()) << "the oldest parked instance is reused";
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(Recorder::Events(), (std::vector<std::string>{"A Spawned", "A Show x"}));
    auto third = stack->Overlay(Ts({"A"}));
    EXPECT_EQ(third->Items[0].Instance.Id(), first.Id());
    EXPECT_EQ(list->despawned().size(), 0u);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(PageStackTest, BackWithDestroyDestroysTheInstancesAndNothingIsParked) {
    auto g = stack->Overlay(Ts({"A", "B"}));
    engine::Ref<GameObject> a = g->Items[0].Instance, holder = g->holder;
    stack->Back(true);
    // Destruction takes effect at the flush, so the references turn false only after a step.
    h.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(holder);
    EXPECT_TRUE(stack->ListOf(T("A"))->despawned().empty());
    auto again = stack->Overlay(Ts({"A"}));
    // The reference still gives its id after the object is gone, which makes this comparison
    // possible.
    EXPECT_NE(again->Items[0].Instance.Id(), a.Id()) << "a new instance";
}

TEST_F(PageStackTest, AParkedInstanceDestroyedFromOutsideIsLoggedAndSkipped) {
    auto g1 = stack->Overlay(Ts({"A"}));
    auto g2 = stack->Overlay(Ts({"A"}));
    // Older and newer refer to the time of parking, not of creation: g2 lies on top, so the first
    // Back parks its instance ahead of g1's.
    engine::Ref<GameObject> older = g2->Items[0].Instance, newer = g1->Items[0].Instance;
    stack->Back(false);
    stack->Back(false);
    engine::Destroy(older);  // still resolvable until the flush: the pool treats it as gone already
    // The pool meets the destroyed instance first, logs one error for it, and goes on to the next
    // parked one within the same call.
    auto g = stack->Overlay(Ts({"A"}));
    EXPECT_EQ(g->Items[0].Instance.Id(), newer.Id());
    EXPECT_EQ(h.log().Count("生成物体:A时出错，回收池中的一个实例为空，你是否手动的销毁了该物体",
                            engine::LogLevel::Error),
              1)
        << h.log().Dump();
    h.Step();
    // Parks newer again as the only entry, so that destroying it leaves the pool with nothing but
    // a dead one. The next overlay then logs one error and has to instantiate.
    stack->Back(false);
    engine::DestroyImmediate(newer.Get());
    h.log().Clear();
    auto fresh = stack->Overlay(Ts({"A"}));
    ASSERT_TRUE(fresh->Items[0].Instance);
    EXPECT_NE(fresh->Items[0].Instance.Id(), newer.Id()) << "none left parked: a new instance";
    EXPECT_EQ(h.log().ErrorCount(), 1);
}

TEST_F(PageStackTest, ForeignAndRepeatedTakeBacksAreIgnored) {
    std::shared_ptr<engine::Template> a = T("A");
    // Instantiated from the same template but not through the stack, so the pool never handed it
    // out. Sharing a template is not enough to be taken back: it must keep its active flag and
    // parent, and hear nothing.
    GameObject* foreign = engine::Instantiate(a, nullptr, false);
    Recorder::Events().clear();
    stack->Despawn(foreign, false);
    stack->Despawn(nullptr, true);
    EXPECT_TRUE(foreign->activeSelf());
    EXPECT_EQ(foreign->transform()->parent(), nullptr);
    EXPECT_TRUE(Recorder::Events().empty());

    // Spawning straight from the stack involves no group, so the instance gets Spawned but no
    // Show.
    GameObject* mine = stack->Spawn(a);
    ASSERT_TRUE(mine);
    engine::Ref<GameObject> mineRef(mine);
    EXPECT_EQ(Recorder::Events(), (std::vector<std::string>{"A Spawned"}));
    stack->Despawn(mine, false);
    // Parking the same instance twice would let the pool hand it to two users at once, hence the
    // single entry expected below. The call with destroy must not touch it either, as it is still
    // parked for reuse.
    stack->Despawn(mine, false);
    stack->Despawn(mine, true);
    EXPECT_EQ(Recorder::Events(), (std::vector<std::string>{"A Spawned", "A Despawn"}));
    EXPECT_EQ(stack->ListOf(a)->despawned().size(), 1u);
    // Lets a pending destruction take effect; without the step the reference could still look
    // valid after a wrong destroy.
    h.Step();
    EXPECT_TRUE(mineRef.IsValid()) << "a repeated take-back with destroy does nothing";
}

TEST_F(PageStackTest, GroupHoldersFillTheStackAndInstancesKeepTheirPlacement) {
    auto g = stack->Overlay(Ts({"A", "B"}));
    GameObject* holder = g->holder.Get();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->name, "Group");
    EXPECT_EQ(holder->transform()->parent(), stack->transform());
    auto* rect = dynamic_cast<engine::RectTransform*>(holder->transform());
    ASSERT_TRUE(rect);
    // Anchors at the parent's opposite corners with zero offsets make the holder exactly as large
    // as the stack's rectangle, and keep it so when that is resized.
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->offsetMax(), engine::Vector2(0, 0));
    ASSERT_EQ(holder->transform()->childCount(), 2);
    // Children follow the order of the templates, and earlier siblings are drawn behind later
    // ones.
    EXPECT_EQ(holder->transform()->GetChild(0)->gameObject()->name, "A") << "backdrop first";
    GameObject* a = g->Items[0].Instance.Get();
    EXPECT_EQ(a->transform()->localPosition(), engine::Vector3(10, 20, 0));

    // Read when a group is opened, so the group already open keeps its holder. Without a holder
    // the instances become direct children of the stack's object.
    stack->CreateGroupHolder = false;
    auto bare = stack->Overlay(Ts({"C"}));
    EXPECT_FALSE(bare->holder);
    EXPECT_EQ(bare->Items[0].Instance->transform()->parent(), stack->transform());
}

TEST_F(PageStackTest, AMissingTemplateOpensNothing) {
    stack->Overlay(Ts({"A"}));
    Recorder::Events().clear();
    // B is valid and comes first, yet it must not be spawned: the whole list has to be checked
    // before A is paused or anything is made.
    EXPECT_EQ(stack->Overlay({T("B"), nullptr}), nullptr);
    EXPECT_EQ(stack->Cover({nullptr}), nullptr);
    EXPECT_TRUE(Recorder::Events().empty()) << "nobody paused, nothing spawned";
    EXPECT_EQ(Shape(*stack), "A");
    // One error for each of the two calls.
    EXPECT_EQ(h.log().Count("missing; nothing opened", engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace pagestacktest
