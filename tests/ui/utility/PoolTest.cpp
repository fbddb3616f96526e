// The object pool: a take-back parks the instance and the next hand-out of the template reuses it moved
// and active again; a parked instance destroyed from outside is logged and skipped; an instance the pool
// never handed out is logged and destroyed; DespawnAll and Clean; the per-class static instance.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/Template.h"
#include "engine/testing/Harness.h"
#include "ui/RegisterUiTypes.h"
#include "ui/utility/Pool.h"

using namespace engine;
using namespace BrindleUtility;

namespace {

// Drives the pool through hand-out, take-back and clean-up, telling reuse from creation by
// comparing instance pointers and the sizes of the per-template Spawned and Despawned lists. The
// fixture gives a test its own harness, a pool component and two one-object templates, so lists
// start out empty. Objects that may die are watched through Ref, which turns false once its object
// is destroyed, and a frame is stepped where destruction may be deferred. EffectPool names itself
// as the template argument, which gives it its own static instance, apart from the plain Pool the
// other tests use.
class EffectPool : public Pool<EffectPool> {};

struct Pools : ::testing::Test {
    engine::testing::Harness h;
    Pool<>* pool = nullptr;
    std::shared_ptr<Template> star, coin;

    Pools() {
        ::RegisterUiTypes();
        pool = GameObject::Create("Pool")->AddComponent<Pool<>>();
        star = Make("Star");
        coin = Make("Coin");
    }
    // Builds a template in memory from JSON. The name is pasted in unescaped, so it must hold no
    // quotes or backslashes. A failed parse returns null, which the first test asserts against.
    static std::shared_ptr<Template> Make(const std::string& name) {
        std::string json = R"({"format": 1, "objects": [{"name": ")" + name + R"("}]})";
        auto t = Template::Parse(json, name + ".prefab.json", {});
        if (t) t->name = name;
        return t;
    }
};

TEST_F(Pools, ATakenBackInstanceIsReusedMovedAndActiveAgain) {
    ASSERT_TRUE(star && coin) << h.log().Dump();
    GameObject* a = pool->Spawn(star, {1, 2, 0});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->transform()->parent(), pool->transform()) << "handed out under the pool";
    EXPECT_EQ(a->transform()->position(), (Vector3{1, 2, 0}));
    pool->Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->ListOf(star)->Despawned.size(), 1u);

    GameObject* c = pool->Spawn(coin);
    EXPECT_NE(c, a) << "another template has its own instances";
    GameObject* b = pool->Spawn(star, {5, 6, 0}, Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform()->position(), (Vector3{5, 6, 0}));
    EXPECT_NEAR(b->transform()->eulerAngles().z, 90, 1e-3);
    EXPECT_EQ(pool->ListOf(star)->Spawned.size(), 1u);
    EXPECT_TRUE(pool->ListOf(star)->Despawned.empty());
}

TEST_F(Pools, AParkedInstanceDestroyedOutsideIsLoggedAndSkipped) {
    GameObject* a = pool->Spawn(star);
    GameObject* b = pool->Spawn(star);
    pool->Despawn(a);
    pool->Despawn(b);
    // The parked order is a, then b. The spawn meets the dead b first, logs it and goes on to a
    // instead of creating a new star.
    DestroyImmediate(b);  // the last parked, taken first
    GameObject* again = pool->Spawn(star);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(h.log().Contains("生成物体:Star时出错，回收池中的一个实例为空，你是否手动的销毁了该物体",
                                 LogLevel::Error))
        << h.log().Dump();
}

TEST_F(Pools, ForeignAndMissingInstancesAndUnknownTemplatesAreRefused) {
    GameObject* stranger = GameObject::Create("Stranger");
    // The Ref is taken before the take-back because the raw pointer can't be asked whether its
    // object is still alive.
    Ref<GameObject> ref(stranger);
    pool->Despawn(stranger);
    EXPECT_TRUE(h.log().Contains("Stranger 没有找到回收实例对应的列表,将会直接销毁该物体", LogLevel::Error));
    h.Step();
    EXPECT_FALSE(ref) << "destroyed";

    GameObject* a = pool->Spawn(star);
    pool->Despawn(a);
    // Without this the stranger's message, which holds the same phrase, would satisfy the next log
    // check.
    h.log().Clear();
    pool->Despawn(a);
    EXPECT_TRUE(h.log().Contains("没有找到回收实例对应的列表", LogLevel::Error))
        << "a second take-back is foreign";
    EXPECT_THROW(pool->Despawn(nullptr), std::invalid_argument);
    // A template the pool has no list for throws instead of being ignored.
    EXPECT_THROW(pool->DespawnAll(Make("Never")), std::invalid_argument);
}

TEST_F(Pools, DespawnAllParksEveryInstanceOfATemplateAndCleanForgetsOrDestroys) {
    std::vector<Ref<GameObject>> stars;
    for (int i = 0; i < 3; ++i) stars.emplace_back(pool->Spawn(star));
    Ref<GameObject> c(pool->Spawn(coin));
    pool->DespawnAll(star);
    for (auto& s : stars) EXPECT_FALSE(s->activeSelf());
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(pool->ListOf(star)->Despawned.size(), 3u);

    pool->Clean(false);
    EXPECT_EQ(pool->ListOf(star), nullptr);
    h.Step();
    EXPECT_TRUE(c) << "forgotten, not destroyed";
    // The pool forgot c in the first Clean, so this coin is a new object and the only one
    // Clean(true) can reach.
    GameObject* fresh = pool->Spawn(coin);
    pool->Clean(true);
    Ref<GameObject> f(fresh);
    h.Step();
    EXPECT_FALSE(f);
    EXPECT_TRUE(c) << "an instance forgotten earlier is no longer the pool's";
}

TEST_F(Pools, TheClassPoolRegistersItselfAndClearsOnlyItself) {
    // The instance is static and outlives a test, so this holds only while no earlier test leaves
    // an EffectPool behind.
    EXPECT_EQ(EffectPool::Ins(), nullptr);
    auto* first = GameObject::Create("Effects")->AddComponent<EffectPool>();
    EXPECT_EQ(EffectPool::Ins(), first);
    // The latest pool created takes over the static instance, even while the earlier one is alive.
    auto* second = GameObject::Create("Effects2")->AddComponent<EffectPool>();
    EXPECT_EQ(EffectPool::Ins(), second);
    // The slot holds second by now, so the death of first must not empty it. Only the pool that is
    // registered may clear it, as the last two lines check.
    DestroyImmediate(first->gameObject());
    EXPECT_EQ(EffectPool::Ins(), second);
    EXPECT_TRUE(second->Spawn(star)) << "the pool's creation step ran too";
    DestroyImmediate(second->gameObject());
    EXPECT_EQ(EffectPool::Ins(), nullptr);
}

}  // namespace
