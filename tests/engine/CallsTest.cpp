// Calls by name: SendMessage, BroadcastMessage, Invoke and InvokeRepeating.

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "tests/engine/Probe.h"

using namespace engine;
using namespace enginetest;

namespace {

// Each test gets its own harness, but the journal is one list for the whole process. Without the
// clear in SetUp, entries written by an earlier test would count towards CountOf and IndexOf here.
class Calls : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    engine::testing::Harness h;
};

TEST_F(Calls, SendMessageReachesEveryComponentWithTheMethodAndConvertsTheArgument) {
    Probe* p = MakeProbe("a");
    auto* second = p->gameObject()->AddComponent<Probe>();
    // The second probe needs its own tag because both sit on one object and write to the same
    // journal. Its entry for Count below reads "a2.Count:2", so the count of "a.Count:2" stays at
    // 1.
    second->tag = "a2";
    EXPECT_TRUE(p->gameObject()->SendMessage("Ping"));
    EXPECT_EQ(p->received, 1);
    EXPECT_EQ(second->received, 1);
    p->gameObject()->SendMessage("Say", Value("hello"));
    EXPECT_EQ(p->lastArg, "hello");
    // Count takes an int, so 2.9 has to arrive as 2; rounding would have written "a.Count:3"
    // instead.
    p->gameObject()->SendMessage("Count", Value(2.9f));
    EXPECT_EQ(CountOf("a.Count:2"), 1) << "a float reaches an int parameter truncated";
}

TEST_F(Calls, MissingReceiverIsLoggedOnlyWhenRequired) {
    Probe* p = MakeProbe("m");
    // The optional send comes first, while the log is still without errors. The required send
    // below logs one, so the ErrorCount check could not follow it.
    EXPECT_FALSE(p->gameObject()->SendMessage("Nope", {}, SendMessageOptions::DontRequireReceiver));
    EXPECT_EQ(h.log().ErrorCount(), 0);
    EXPECT_FALSE(p->gameObject()->SendMessage("Nope"));
    EXPECT_TRUE(h.log().Contains("SendMessage Nope has no receiver!", LogLevel::Error));
}

TEST_F(Calls, InactiveObjectsReceiveNoMessages) {
    Probe* p = MakeProbe("i");
    p->gameObject()->SetActive(false);
    p->gameObject()->SendMessage("Ping", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(p->received, 0);
}

TEST_F(Calls, BroadcastReachesActiveDescendants) {
    Probe* root = MakeProbe("r");
    Probe* child = MakeProbe("c", root->transform());
    Probe* hidden = MakeProbe("h", root->transform());
    hidden->gameObject()->SetActive(false);
    root->gameObject()->BroadcastMessage("Ping");
    EXPECT_EQ(root->received, 1);
    EXPECT_EQ(child->received, 1);
    EXPECT_EQ(hidden->received, 0);
}

TEST_F(Calls, InvokeRunsOnceAfterItsDelayInTheInvokePhase) {
    Probe* p = MakeProbe("inv");
    h.Step();
    // Drops the entries of the first frame, so that the positions compared at the end come from
    // frames run after Invoke.
    Journal().clear();
    p->Invoke("Ping", 0.5f);
    EXPECT_TRUE(p->IsInvoking("Ping"));
    // Stops at 0.45 s, short of the 0.5 s delay; the next 0.1 s carries the clock past it to 0.55
    // s.
    h.RunFor(0.45);
    EXPECT_EQ(p->received, 0);
    h.RunFor(0.1);
    EXPECT_EQ(p->received, 1);
    EXPECT_FALSE(p->IsInvoking("Ping"));
    int ping = IndexOf("inv.Ping");
    EXPECT_LT(IndexOf("inv.Update"), ping);
}

TEST_F(Calls, InvokeRepeatingKeepsItsRateUntilCancelled) {
    Probe* p = MakeProbe("rep");
    p->InvokeRepeating("Ping", 0.1f, 0.25f);
    h.RunFor(1.11);  // at 0.1, 0.35, 0.6, 0.85, 1.1
    EXPECT_EQ(p->received, 5);
    p->CancelInvoke("Ping");
    // Uncancelled, this second would have added the calls due at 1.35, 1.6, 1.85 and 2.1.
    h.RunFor(1.0);
    EXPECT_EQ(p->received, 5);
}

TEST_F(Calls, InvokeOfAMissingMethodIsLogged) {
    Probe* p = MakeProbe("bad");
    p->Invoke("Missing", 0);
    h.Step();
    EXPECT_TRUE(h.log().Contains("Missing", LogLevel::Error));
}

TEST_F(Calls, DestroyedOwnerCancelsItsInvokes) {
    Probe* p = MakeProbe("dead");
    p->Invoke("Ping", 0.2f);
    // The call would fall due at 0.2 s, well inside the 0.5 s run. The result is read from the
    // journal because the probe itself no longer exists by then.
    Destroy(p->gameObject());
    h.RunFor(0.5);
    EXPECT_EQ(CountOf("dead.Ping"), 0);
}

TEST_F(Calls, RegistryFindsFieldsAndMethodsThroughBases) {
    struct Derived : Probe {
        int extra = 0;
        // Base<Probe>() is what makes "tag" and "Ping" reachable from the derived type; only
        // "extra" is declared here.
        static void Describe(Reflect<Derived>& r) { r.Base<Probe>().Field("extra", &Derived::extra); }
    };
    TypeRegistry::Register<Probe>("Probe");
    const TypeInfo& t = TypeRegistry::Register<Derived>("DerivedProbe");
    ASSERT_NE(t.FindMethod("Ping"), nullptr);
    ASSERT_NE(t.FindField("tag"), nullptr);
    ASSERT_NE(t.FindField("extra"), nullptr);
    EXPECT_EQ(t.FindField("extra")->type->kind, FieldKind::Int);
    EXPECT_EQ(t.FindField("tag")->type->kind, FieldKind::String);
    EXPECT_TRUE(t.IsA(*TypeRegistry::Find("Probe")));
    auto* go = GameObject::Create("d");
    // Created from its TypeInfo rather than a template argument. The casts to Derived below hold
    // because t describes exactly that type.
    Component* c = go->AddComponent(t);
    ASSERT_NE(c, nullptr);
    *static_cast<int*>(t.FindField("extra")->address(c)) = 7;
    EXPECT_EQ(static_cast<Derived*>(c)->extra, 7);
    // Asking for the base type's name finds the derived component.
    EXPECT_EQ(go->GetComponent("Probe"), c);
}

}  // namespace
