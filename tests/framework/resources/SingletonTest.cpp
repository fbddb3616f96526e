// The per-scene singleton base: last created wins, cleared only by itself, never made on demand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "framework/SceneObjectExtension.h"
#include "framework/Singleton.h"

namespace {

// Both overrides forward to Singleton<Panel>, so the base steps still run beside the logging.
class Panel : public Singleton<Panel> {
public:
    // Static, so entries outlive each test's harness; a test that compares the list must clear it
    // first.
    static inline std::vector<std::string> calls;
    void Awake() override {
        Singleton<Panel>::Awake();
        calls.push_back("Awake " + gameObject()->name);
    }
    void OnDestroy() override {
        // Logged before the base step, the mirror of Awake, where the base step goes first.
        calls.push_back("OnDestroy " + gameObject()->name);
        Singleton<Panel>::OnDestroy();
    }
};

class Other : public Singleton<Other> {};

class Marker : public engine::Behaviour {};

TEST(SingletonBase, LastCreatedWinsAndOnlyItClearsTheRegistration) {
    engine::testing::Harness h;
    EXPECT_EQ(Panel::Ins(), nullptr) << "nothing is made on demand";
    auto* first = engine::GameObject::Create("first")->AddComponent<Panel>();
    EXPECT_EQ(Panel::Ins(), first);
    auto* second = engine::GameObject::Create("second")->AddComponent<Panel>();
    EXPECT_EQ(Panel::Ins(), second);
    EXPECT_EQ(Other::Ins(), nullptr) << "each type has its own registration";

    engine::Destroy(first->gameObject());
    // The registration is checked after a full step, so the test does not depend on Destroy acting
    // at once.
    h.Step();
    EXPECT_EQ(Panel::Ins(), second) << "destroying the earlier instance leaves the later one registered";

    // The registered panel goes this time. Nothing takes its place, so the result is null.
    engine::Destroy(second->gameObject());
    h.Step();
    EXPECT_EQ(Panel::Ins(), nullptr);
}

TEST(SingletonBase, DerivedStepsRunAndTheSceneLoadClearsIt) {
    engine::testing::Harness h;
    Panel::calls.clear();
    h.world().RegisterScene("Map", [] { engine::GameObject::Create("map panel")->AddComponent<Panel>(); });
    h.world().RegisterScene("Play", [] {});
    ASSERT_TRUE(h.LoadScene("Map"));
    ASSERT_NE(Panel::Ins(), nullptr);
    EXPECT_EQ(Panel::Ins()->gameObject()->name, "map panel");
    // "Play" creates no objects, so a null afterwards means the panel from "Map" was removed and
    // not replaced.
    ASSERT_TRUE(h.LoadScene("Play"));
    EXPECT_EQ(Panel::Ins(), nullptr) << "a scene's singleton goes with its scene";
    // The whole list is compared, so a second Awake or OnDestroy, or a swapped order, would fail
    // here.
    EXPECT_EQ(Panel::calls, (std::vector<std::string>{"Awake map panel", "OnDestroy map panel"}));
}

TEST(SingletonBase, AnInactiveObjectRegistersWhenFirstActivated) {
    engine::testing::Harness h;
    auto* go = engine::GameObject::Create("hidden");
    // Must come before AddComponent: on an active object the panel would register as soon as it is
    // added, as the first test shows.
    go->SetActive(false);
    auto* panel = go->AddComponent<Panel>();
    EXPECT_EQ(Panel::Ins(), nullptr);
    go->SetActive(true);
    EXPECT_EQ(Panel::Ins(), panel);
}

TEST(SceneObjectExtensionTest, GetOrAddComponentKeepsAnExistingComponent) {
    engine::testing::Harness h;
    auto* go = engine::GameObject::Create("holder");
    Marker* added = SceneObjectExtension::GetOrAddComponent<Marker>(go);
    ASSERT_NE(added, nullptr);
    // The same pointer, and the count of one below, show that the second call added nothing.
    EXPECT_EQ(SceneObjectExtension::GetOrAddComponent<Marker>(go), added);
    EXPECT_EQ(go->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(SceneObjectExtension::GetOrAddComponent<Marker>(nullptr), nullptr);
}

}  // namespace
