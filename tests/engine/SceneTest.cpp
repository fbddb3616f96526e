// Scenes: registry, deferred loading, persistence and the scene-loaded event.

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "tests/engine/Probe.h"

using namespace engine;
using namespace enginetest;

namespace {

// The lower-case probe names tell the scenes apart in the journal: "first.OnDestroy" comes from
// one builder's probe, "second.Awake" from the other's.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is reached through a free function and not owned by the fixture, so entries
        // from an earlier test would otherwise count here.
        Journal().clear();
        h.world().RegisterScene("First", [] { MakeProbe("first"); });
        h.world().RegisterScene("Second", [] { MakeProbe("second"); });
    }
    engine::testing::Harness h;
};

TEST_F(Scenes, LoadDestroysTheOldSceneBeforeTheNewOneIsCreated) {
    ASSERT_TRUE(h.LoadScene("First"));
    h.Step();
    Journal().clear();
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First") << "the load waits for the end of the frame";
    h.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    int destroyed = IndexOf("first.OnDestroy"), created = IndexOf("second.Awake");
    // Both entries must exist before they are compared, since a negative index for a missing one
    // would satisfy the less-than.
    ASSERT_GE(destroyed, 0);
    ASSERT_GE(created, 0);
    EXPECT_LT(destroyed, created);
    EXPECT_LT(IndexOf("first.LateUpdate"), destroyed) << "the old scene finished its frame";
}

TEST_F(Scenes, PersistentObjectsSurviveAndSeeTheLoadedEvent) {
    ASSERT_TRUE(h.LoadScene("First"));
    Probe* keeper = MakeProbe("keeper");
    DontDestroyOnLoad(keeper->gameObject());
    // The ref can be tested after the object's death; the raw pointer could not.
    Ref<Probe> ref(keeper);
    std::vector<std::string> loaded;
    int id = h.world().sceneLoaded.Add([&](Scene s, LoadSceneMode) {
        loaded.push_back(s.name);
        // The new scene's objects exist when the event is raised.
        EXPECT_NE(GameObject::Find("second"), nullptr);
    });
    SceneManager::LoadScene("Second");
    h.Step();
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref->gameObject()->IsPersistent());
    EXPECT_EQ(loaded, (std::vector<std::string>{"Second"}));
    EXPECT_EQ(GameObject::Find("first"), nullptr);
    // The handler captures a local by reference, so it must be gone before this body returns.
    h.world().sceneLoaded.Remove(id);
}

TEST_F(Scenes, UnknownSceneIsRefusedWithALogAndNothingChanges) {
    ASSERT_TRUE(h.LoadScene("First"));
    SceneManager::LoadScene("Nowhere");
    // A deferred load would happen in this frame, so the checks follow it.
    h.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_TRUE(h.log().Contains("Nowhere", LogLevel::Error));
    EXPECT_NE(GameObject::Find("first"), nullptr);
}

TEST_F(Scenes, ProvidersAddedLaterWinOverBuiltInScenes) {
    int id = h.world().AddSceneProvider([](const std::string& name) -> World::SceneBuilder {
        if (name != "First") return {};
        return [] { MakeProbe("patched"); };
    });
    ASSERT_TRUE(h.LoadScene("First"));
    EXPECT_NE(GameObject::Find("patched"), nullptr);
    EXPECT_EQ(GameObject::Find("first"), nullptr);
    // The provider shadowed the builder registered in SetUp without replacing it, so the next load
    // finds the built-in one again.
    h.world().RemoveSceneProvider(id);
    ASSERT_TRUE(h.LoadScene("First"));
    EXPECT_NE(GameObject::Find("first"), nullptr);
}

}  // namespace
