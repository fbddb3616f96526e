// The effect pool hands out its objects in turn and starts their particles over.

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/world/EffectPool.h"
#include "engine/world/ParticleSystem.h"

using namespace engine;

namespace {

// Exercises the pool with a factory that numbers what it makes, so an object's name tells whether
// it is new or reused. Tests pass the factory to Spawn inside a lambda that captures it by
// reference, which lets them read afterwards how many objects were made. Each object carries a
// particle system with a burst of five, whose count and clock show whether a reused effect began
// again.
struct Factory {
    int made = 0;
    std::string name = "Effect";
    bool startInactive = false;
    GameObject* operator()() {
        auto* go = GameObject::Create(name + " " + std::to_string(made++));
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->bursts = {{0, 5}};
        // Far longer than any run here, so no particle dies and the count stays at five after the
        // burst.
        ps->startLifetime = 10;
        if (startInactive) go->SetActive(false);
        return go;
    }
};

TEST(EffectPoolTest, ReusesObjectsInTurnOnceFull) {
    engine::testing::Harness h;
    EffectPool pool(3);
    Factory f;
    f.startInactive = true;
    std::vector<std::string> handedOut;
    // Eight requests to a pool of three wrap round: request i gets object i % 3, so the last one,
    // 7, gets "Effect 1".
    for (int i = 0; i < 8; ++i) {
        GameObject* go = pool.Spawn("Effects/Ring", [&] { return f(); });
        ASSERT_NE(go, nullptr);
        // The factory hands its objects over inactive, so it is Spawn that switches them on.
        EXPECT_TRUE(go->activeSelf());
        handedOut.push_back(go->name);
    }
    EXPECT_EQ(f.made, 3);
    EXPECT_EQ(handedOut, (std::vector<std::string>{"Effect 0", "Effect 1", "Effect 2", "Effect 0", "Effect 1",
                                                   "Effect 2", "Effect 0", "Effect 1"}));
    EXPECT_EQ(pool.CountOf("Effects/Ring"), 3);

    // Keys are separate pools.
    Factory other;
    other.name = "Other";
    EXPECT_EQ(pool.Spawn("Effects/Star", [&] { return other(); })->name, "Other 0");
    EXPECT_EQ(pool.CountOf("Effects/Star"), 1);
}

TEST(EffectPoolTest, ReusedEffectStartsOver) {
    engine::testing::Harness h;
    // With room for one, the second Spawn has to return the same object.
    EffectPool pool(1);
    Factory f;
    GameObject* go = pool.Spawn("fx", [&] { return f(); });
    auto* ps = go->GetComponent<ParticleSystem>();
    h.RunFor(0.5);
    ASSERT_EQ(ps->particleCount(), 5);
    EXPECT_GT(ps->time(), 0.4f);
    go->SetActive(false);  // finished and put away by the game

    EXPECT_EQ(pool.Spawn("fx", [&] { return f(); }), go);
    EXPECT_TRUE(go->activeSelf());
    // Spawn clears the particles and rewinds the clock but emits nothing itself; the burst at time
    // 0 fires on the next step.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(ps->time(), 0);
    h.Step();
    EXPECT_EQ(ps->particleCount(), 5);

    // Still running when taken again: it starts over too.
    h.RunFor(0.3);
    EXPECT_EQ(pool.Spawn("fx", [&] { return f(); }), go);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(f.made, 1);
}

TEST(EffectPoolTest, DestroyedObjectsAreReplacedInTheirTurn) {
    engine::testing::Harness h;
    EffectPool pool(2);
    Factory f;
    auto make = [&] { return f(); };
    GameObject* a = pool.Spawn("fx", make);
    GameObject* b = pool.Spawn("fx", make);
    Destroy(a);
    h.Step();
    EXPECT_EQ(pool.CountOf("fx"), 1);
    // The destroyed object held the first place, and it is that place's turn. The factory fills it
    // with its third object, and the order then goes on with b and back to c.
    GameObject* c = pool.Spawn("fx", make);
    EXPECT_EQ(c->name, "Effect 2");
    EXPECT_EQ(pool.Spawn("fx", make), b);
    EXPECT_EQ(pool.Spawn("fx", make), c);
    EXPECT_EQ(pool.CountOf("fx"), 2);

    // A factory that gives nothing (a missing template) hands out nothing and keeps no hole.
    EXPECT_EQ(pool.Spawn("missing", [] { return static_cast<GameObject*>(nullptr); }), nullptr);
    EXPECT_EQ(pool.CountOf("missing"), 0);
    // The key works normally after a failed attempt. The number is 3 because the null factory
    // never touched the counter.
    EXPECT_EQ(pool.Spawn("missing", make)->name, "Effect 3");
}

}  // namespace
