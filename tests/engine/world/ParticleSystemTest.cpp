// Particle systems: emission by burst and rate, life and death on game time, changes over life, control,
// drawing, and replaying the same particles from the same look seed.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/WorldRenderPass.h"

using namespace engine;

namespace {

// The tests build a Harness, make a ParticleSystem through MakeSystem, set its fields, step the
// world and read back the particles, their count and the playing flags. Fields set straight after
// AddComponent still count, since the burst and rate come out only as the harness steps;
// playOnAwake is different and needs Awake held back. RunSeeded and Same serve the replay test:
// one returns the particles of a whole run, the other compares two such results. kFrame is the
// length of one harness step at time scale 1, which the age and position checks rely on.
constexpr double kFrame = 1.0 / 60.0;

ParticleSystem* MakeSystem(const std::string& name = "fx", Transform* parent = nullptr) {
    auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    return ps;
}

TEST(ParticleSystemTest, BurstsEmitTheirCountOncePerCycle) {
    struct Case {
        std::vector<ParticleBurst> bursts;
        float duration;
        bool looping;
        double runFor;
        int expected;
    };
    // A burst is written as its time within the cycle, then its count. The last case asks for 3000
    // without setting maxParticles, so its 1000 rests on that field's default.
    const Case cases[] = {
        {{{0, 12}}, 1, false, 0.5, 12},
        {{{0, 12}}, 1, false, 1.5, 12},            // no second cycle
        {{{0, 5}, {0.25f, 7}}, 1, false, 0.2, 5},  // the second burst has not come yet
        {{{0, 5}, {0.25f, 7}}, 1, false, 0.3, 12},
        {{{0, 4}}, 0.5f, true, 1.2, 12},     // cycles starting at 0, 0.5 and 1.0
        {{{0, 3000}}, 1, false, 0.1, 1000},  // capped by maxParticles
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        ParticleSystem* ps = MakeSystem();
        ps->bursts = c.bursts;
        ps->duration = c.duration;
        ps->looping = c.looping;
        // A life of 10 s outlasts the longest run of 1.5 s, so the living count equals the number
        // emitted.
        ps->startLifetime = 10;
        h.RunFor(c.runFor);
        EXPECT_EQ(ps->particleCount(), c.expected) << "duration " << c.duration << " run " << c.runFor;
    }
}

TEST(ParticleSystemTest, RateEmitsSteadilyWhileTheCycleRuns) {
    engine::testing::Harness h;
    ParticleSystem* ps = MakeSystem();
    // 30 a second gives 30 after 1 s. At 3 s the total is 60 and not 90, because emission ends
    // with the 2 s cycle. The tolerance of 1 covers a particle that falls due right at a frame
    // boundary.
    ps->rateOverTime = 30;
    ps->duration = 2;
    ps->startLifetime = 10;
    h.RunFor(1);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    h.RunFor(2);
    EXPECT_NEAR(ps->particleCount(), 60, 1);  // the cycle ended at 2 s
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // until its particles are gone
}

TEST(ParticleSystemTest, ParticlesDieAfterTheirLifeOnGameTime) {
    engine::testing::Harness h;
    ParticleSystem* ps = MakeSystem();
    ps->bursts = {{0, 10}};
    ps->duration = 0.2f;
    ps->startLifetime = ParticleRange{0.5f};
    h.Step();
    ASSERT_EQ(ps->particleCount(), 10);
    h.world().SetTimeScale(0);
    // Two seconds are four times the life of 0.5 s, so particles that aged on unscaled time would
    // all be gone here.
    h.RunFor(2);
    EXPECT_EQ(ps->particleCount(), 10);  // a paused game holds them
    h.world().SetTimeScale(1);
    // The first step already aged them by about 0.017 s, so this brings them to 0.467 s, just
    // short of 0.5 s. The further 0.1 s below takes them past it.
    h.RunFor(0.45);
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_TRUE(ps->isPlaying());
    h.RunFor(0.1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystemTest, MixedLifetimesDieInTurn) {
    engine::testing::Harness h;
    ParticleSystem* ps = MakeSystem();
    ps->bursts = {{0, 200}};
    ps->startLifetime = ParticleRange{0.2f, 1.0f};
    h.Step();
    ASSERT_EQ(ps->particleCount(), 200);
    int last = 200;
    // With the step before the loop this makes 71 frames, about 1.18 s, which passes the longest
    // life of 1 s.
    for (int i = 0; i < 70; ++i) {
        h.Step();
        // A particle ages in the same step that emits it, so it is one frame old before the loop
        // and i + 2 frames old after pass i: 2/60 s at i = 0.
        float now = static_cast<float>((i + 2) * kFrame);
        for (const Particle& p : ps->particles()) {
            EXPECT_LT(p.age, p.lifetime);
            EXPECT_NEAR(p.age, now, 1e-4f);
        }
        EXPECT_LE(ps->particleCount(), last);
        last = ps->particleCount();
    }
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystemTest, ColourAndSizeChangeOverLife) {
    engine::testing::Harness h;
    Screen::SetSize(1000, 1000);
    GameObject::Create("cam")->AddComponent<Camera>();
    ParticleSystem* ps = MakeSystem();
    ps->bursts = {{0, 1}};
    ps->startLifetime = 1;
    ps->startSpeed = 0;
    ps->startSize = 0.5f;
    ps->shapeRadius = 0;
    ps->startColor = Color{1, 1, 1, 1};
    ps->colorOverLifetime = true;
    ps->colorOverLifetimeStart = Color{1, 0, 0, 1};
    ps->colorOverLifetimeEnd = Color{0, 0, 1, 0};
    ps->sizeOverLifetime = true;
    ps->sizeOverLifetimeStart = 1;
    ps->sizeOverLifetimeEnd = 3;

    struct Case {
        int frames;  // total since the burst
        float t;     // share of the life lived
    };
    const Case cases[] = {{15, 0.25f}, {30, 0.5f}, {54, 0.9f}};
    int done = 0;
    for (const Case& c : cases) {
        // The table holds totals, so only the difference is stepped: 15, 15, then 24 frames. With
        // a life of 1 s, 15 frames make a share of 0.25.
        h.Step(c.frames - done);
        done = c.frames;
        ASSERT_EQ(ps->particleCount(), 1);
        const Particle& p = ps->particles()[0];
        Color col = ps->ColorOf(p);
        EXPECT_NEAR(col.r, 1 - c.t, 1e-4f);
        EXPECT_NEAR(col.g, 0, 1e-6f);
        EXPECT_NEAR(col.b, c.t, 1e-4f);
        EXPECT_NEAR(col.a, 1 - c.t, 1e-4f);
        // The curve multiplies the start size: at t = 0.25 the factor between 1 and 3 is 1.5,
        // giving 0.75 units.
        EXPECT_NEAR(ps->SizeOf(p), 0.5f * (1 + 2 * c.t), 1e-4f);

        // Drawn with that colour and size: 100 pixels per unit.
        RenderQueue q;
        q.width = q.height = 1000;
        WorldRenderPass::Build(q);
        ASSERT_EQ(q.commands.size(), 1u);
        const auto& tri = *q.commands[0].triangles;
        ASSERT_EQ(tri.vertices.size(), 6u);
        EXPECT_EQ(tri.texture, ParticleSystem::DefaultTexture());
        EXPECT_NEAR(tri.vertices[0].color.b, c.t, 1e-4f);
        // This measures the width only while vertices 0 and 1 are the left and right ends of one
        // edge. At t = 0.25 it is 75 pixels.
        EXPECT_NEAR(tri.vertices[1].position.x - tri.vertices[0].position.x, 50 * (1 + 2 * c.t), 0.01f);
    }
}

TEST(ParticleSystemTest, ShapesPlaceAndAimParticles) {
    engine::testing::Harness h;
    ParticleSystem* cone = MakeSystem("cone");
    cone->bursts = {{0, 100}};
    cone->shape = ParticleShape::Cone;
    cone->shapeAngle = 30;
    cone->shapeRadius = 0.5f;
    cone->startSpeed = 2;
    ParticleSystem* circle = MakeSystem("circle");
    circle->bursts = {{0, 100}};
    circle->shape = ParticleShape::Circle;
    circle->shapeRadius = 1;
    circle->startSpeed = 1;
    ParticleSystem* box = MakeSystem("box");
    box->bursts = {{0, 100}};
    box->shape = ParticleShape::Box;
    box->shapeBox = {4, 2};
    box->startSpeed = ParticleRange{1, 3};
    box->gravityModifier = 1;
    h.Step();
    const float dt = static_cast<float>(kFrame);
    for (const Particle& p : cone->particles()) {
        // With x given before y, the angle is measured from straight up, the axis of the cone, and
        // 30 degrees count to either side.
        float angle = std::atan2(p.velocity.x, p.velocity.y) * Mathf::Rad2Deg;
        EXPECT_LE(std::fabs(angle), 30.001f);
        EXPECT_NEAR(p.velocity.magnitude(), 2, 1e-4f);
        // The step that emitted the particle has also moved it, by at most 2 * dt sideways, so
        // that is added to the radius.
        EXPECT_LE(std::fabs(p.position.x), 0.5f + 2 * dt + 1e-4f);
    }
    for (const Particle& p : circle->particles()) {
        // Takes back one frame of motion to recover where the particle was placed, which holds as
        // long as its velocity has not changed since.
        Vector2 start = p.position - p.velocity * dt;
        EXPECT_LE(start.magnitude(), 1 + 1e-4f);
        // Outward: the velocity points along the start position.
        if (start.magnitude() > 0.05f) {
            EXPECT_GT(start.x * p.velocity.x + start.y * p.velocity.y, 0);
        }
    }
    for (const Particle& p : box->particles()) {
        EXPECT_EQ(p.velocity.x, 0);
        EXPECT_LT(p.velocity.y, 3);  // gravity already pulled at it
        EXPECT_LE(std::fabs(p.position.x), 2);
    }
}

TEST(ParticleSystemTest, PlayStopClearAndPlayOnAwake) {
    engine::testing::Harness h;
    ParticleSystem* ps = nullptr;
    ParticleSystem* child = nullptr;
    {
        // Fields set before Awake, as templates do.
        World::DeferAwake hold;
        ps = MakeSystem();
        ps->playOnAwake = false;
        ps->looping = true;
        ps->rateOverTime = 60;
        ps->startLifetime = 5;
        child = MakeSystem("child", ps->transform());
        child->playOnAwake = false;
        child->bursts = {{0, 3}};
        child->startLifetime = 5;
    }
    // playOnAwake has to be false on both systems before they wake, so this comes after the block.
    // Waking the parent's tree covers the child too.
    h.world().AwakeTree(ps->gameObject());
    h.RunFor(0.5);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);

    // Play reaches the child, as Stop and Clear do below; Emit at the end adds to the parent
    // alone.
    ps->Play();
    EXPECT_TRUE(child->isPlaying());
    h.RunFor(0.5);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    EXPECT_EQ(child->particleCount(), 3);

    ps->Stop();
    int held = ps->particleCount();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    h.RunFor(0.5);
    EXPECT_EQ(ps->particleCount(), held);  // no more emitted, the living ones stay
    // After Stop the two flags differ: isPlaying is false at once, while IsAlive still holds
    // because particles remain.
    EXPECT_TRUE(ps->IsAlive());
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 0);

    ps->Emit(4);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_EQ(child->particleCount(), 0);
}

// Returns the particles by value, so the result outlives the harness it came from. The ranges for
// life, speed and size make the outcome depend on random draws, so a different seed shows.
std::vector<Particle> RunSeeded(uint64_t seed) {
    engine::testing::Harness::Options options;
    options.seed = seed;
    engine::testing::Harness h(options);
    ParticleSystem* ps = MakeSystem();
    ps->shape = ParticleShape::Circle;
    ps->bursts = {{0, 20}};
    ps->rateOverTime = 40;
    ps->looping = true;
    ps->startLifetime = ParticleRange{1, 3};
    ps->startSpeed = ParticleRange{0.5f, 4};
    ps->startSize = ParticleRange{0.1f, 0.6f};
    ps->gravityModifier = 0.3f;
    h.RunFor(1.5);
    return ps->particles();
}

bool Same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!(a[i].position == b[i].position) || !(a[i].velocity == b[i].velocity) || a[i].age != b[i].age ||
            a[i].lifetime != b[i].lifetime || a[i].startSize != b[i].startSize)
            return false;
    }
    return true;
}

TEST(ParticleSystemTest, SameLookSeedGivesTheSameParticles) {
    auto first = RunSeeded(42);
    auto second = RunSeeded(42);
    auto other = RunSeeded(43);
    // Keeps two empty runs from passing as equal. Lives last at least 1 s, so the 40 or so emitted
    // in the last second are still there, and more must survive from before.
    ASSERT_GT(first.size(), 40u);
    EXPECT_TRUE(Same(first, second));
    EXPECT_FALSE(Same(first, other));
}

TEST(ParticleSystemTest, DrawsNothingFromTheLogicStream) {
    engine::testing::Harness h;
    // A copy of the stream's state, taken before the system exists. A single draw by the particles
    // from the logic stream would leave the two out of step at the end.
    Random probe = Random::Logic();
    ParticleSystem* ps = MakeSystem();
    ps->shape = ParticleShape::Box;
    ps->bursts = {{0, 50}};
    ps->startSpeed = ParticleRange{1, 2};
    h.RunFor(0.5);
    EXPECT_EQ(Random::Logic().NextUInt(), probe.NextUInt());
}

}  // namespace
