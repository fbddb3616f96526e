/*
 * Simulates particles and draws them as textured quads. Update passes the frame time to Simulate,
 * which first ages and removes the live particles, then walks the emission cycle and creates new
 * ones through EmitAt. Positions and velocities are kept in the object's local space, so Draw
 * projects them through the transform and live particles move with the object. Play, Stop and
 * Clear also reach nested systems, while OnEnable and Simulate handle one system. After a
 * non-looping cycle ends, playing_ outlasts emitting_ until the last particle is gone.
 */
#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleRange::Describe(Reflect<ParticleRange>& r) {
    r.Field("min", &ParticleRange::min).Field("max", &ParticleRange::max);
}

void ParticleBurst::Describe(Reflect<ParticleBurst>& r) {
    r.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(Reflect<ParticleSystem>& r) {
    TypeRegistry::Register<Renderer2D>("Renderer2D");
    r.Base<Renderer2D>();
    r.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("shapeBox", &ParticleSystem::shapeBox)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart)
        .Field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("sizeOverLifetimeStart", &ParticleSystem::sizeOverLifetimeStart)
        .Field("sizeOverLifetimeEnd", &ParticleSystem::sizeOverLifetimeEnd)
        .Field("sprite", &ParticleSystem::sprite);
    r.Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}

namespace {

constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 0.01f;  // a zero duration would never end a cycle

// Equal bounds return without drawing a random number, so constant values leave the Random::Look()
// sequence untouched.
float Pick(const ParticleRange& r) {
    return r.min == r.max ? r.min : Random::Look().Range(r.min, r.max);
}

template <class Fn>
void ForTree(ParticleSystem* root, Fn fn) {
    for (ParticleSystem* ps : root->gameObject()->GetComponentsInChildren<ParticleSystem>(false)) fn(ps);
}

}  // namespace

// ---- control
// ----------------------------------------------------------------------------------------------------

void ParticleSystem::PlaySelf() {
    // Restarts the emission cycle but leaves live particles alone; OnEnable clears them first for
    // a full restart.
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::Play() {
    ForTree(this, [](ParticleSystem* ps) { ps->PlaySelf(); });
}

// Live particles stay and fade out normally, because Simulate ages them whatever playing_ says;
// Clear is what removes them.
void ParticleSystem::Stop() {
    ForTree(this, [](ParticleSystem* ps) {
        ps->playing_ = false;
        ps->emitting_ = false;
    });
}

void ParticleSystem::Clear() {
    ForTree(this, [](ParticleSystem* ps) { ps->particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    EmitAt(count, 0);
}

void ParticleSystem::OnEnable() {
    // Enabling starts over, so an effect taken again from a pool plays from its beginning.
    if (!playOnAwake) return;
    particles_.clear();
    PlaySelf();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

// ---- simulation
// -------------------------------------------------------------------------------------------------

void ParticleSystem::Advance(Particle& p, float dt) const {
    // Velocity changes before position, so the new speed already counts in this step. Gravity
    // pulls along the object's local down, and a negative modifier makes particles rise.
    p.velocity.y -= kGravity * gravityModifier * dt;
    p.position += p.velocity * dt;
    p.age += dt;
}

void ParticleSystem::EmitAt(int count, float ageAhead) {
    // With a limit of 100 and 95 alive, a request for 10 yields 5. If maxParticles was lowered
    // below the live count, room is negative and the loop does not run.
    int room = std::max(0, maxParticles) - particleCount();
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        Vector2 dir{0, 1};
        switch (shape) {
            case ParticleShape::Cone: {
                // One t sets both place and angle, so particles fan outward: t = 0 goes straight
                // up from the centre, t = 1 starts at shapeRadius and leans right by shapeAngle
                // degrees.
                float t = Random::Look().Range(-1.0f, 1.0f);
                float a = t * shapeAngle * Mathf::Deg2Rad;
                p.position = {t * shapeRadius, 0};
                dir = {std::sin(a), std::cos(a)};
                break;
            }
            case ParticleShape::Circle: {
                float a = Random::Look().Range(0.0f, 2 * Mathf::PI);
                // The root spreads points evenly over the disc: a value of 0.25 gives half the
                // radius, which encloses a quarter of the area.
                float r = shapeRadius * std::sqrt(Random::Look().value());
                dir = {std::cos(a), std::sin(a)};
                p.position = dir * r;
                break;
            }
            case ParticleShape::Box:
                p.position = {Random::Look().Range(-shapeBox.x / 2, shapeBox.x / 2),
                              Random::Look().Range(-shapeBox.y / 2, shapeBox.y / 2)};
                break;
        }
        p.velocity = dir * Pick(startSpeed);
        // Keeps the lifetime above zero, since ColorOf and SizeOf divide by it.
        p.lifetime = std::max(Pick(startLifetime), 1e-4f);
        p.startSize = Pick(startSize);
        p.startColor = startColor;
        // A particle born part-way through the step has already lived the rest of it.
        if (ageAhead > 0) Advance(p, ageAhead);
        if (p.age < p.lifetime) particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0)) return;
    // Live particles move before emission, because EmitAt already advances newborns for their
    // share of the step; the other order would move them twice.
    for (Particle& p : particles_) Advance(p, dt);
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    // Emission over [time_, time_ + dt), cycle by cycle.
    float cycle = std::max(duration, kShortestCycle);
    float left = dt;
    // Each pass covers the step up to the cycle's end at most. With a cycle of 1, time_ at 0.9 and
    // dt 0.3, a looping system handles 0.9 to 1, then 0 to 0.2.
    while (emitting_ && left > 0) {
        float t0 = time_;
        float t1 = std::min(cycle, t0 + left);
        float span = t1 - t0;
        float spent = dt - left;  // of this frame, before the chunk
        for (const ParticleBurst& b : bursts) {
            float bt = Mathf::Clamp(b.time, 0.0f, cycle);
            // The half-open range makes a burst on a chunk boundary fire once. The chunk that ends
            // the cycle includes its end, or a burst clamped to the cycle length would never fire.
            bool inChunk = bt >= t0 && (bt < t1 || (t1 >= cycle && bt <= t1));
            // The age is what remains of the step after the burst: dt 0.3, a first chunk from 0.9
            // and a burst at 0.95 give 0.25.
            if (inChunk && b.count > 0) EmitAt(b.count, dt - spent - (bt - t0));
        }
        if (rateOverTime > 0) {
            // The fraction is carried over so low rates still emit: 10 per second at steps of
            // 0.016 adds 0.16 each time, giving the first particle on the seventh step.
            rateCarry_ += rateOverTime * span;
            int n = static_cast<int>(std::floor(rateCarry_));
            rateCarry_ -= static_cast<float>(n);
            for (int k = 0; k < n; ++k) {
                // Births sit mid-slot, evenly spaced: two particles in a span of 0.1 are born at
                // 0.025 and 0.075, which avoids clumps at long steps.
                float at = span * (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
                EmitAt(1, dt - spent - at);
            }
        }
        time_ = t1;
        left -= span;
        if (time_ >= cycle) {
            if (looping) {
                time_ = 0;
            } else {
                emitting_ = false;
            }
        }
        if (span <= 0) break;  // guards against float stalls
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!colorOverLifetime) return p.startColor;
    return p.startColor * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    if (!sizeOverLifetime) return p.startSize;
    return p.startSize * Mathf::Lerp(sizeOverLifetimeStart, sizeOverLifetimeEnd, p.age / p.lifetime);
}

// ---- drawing
// ------------------------------------------------------------------------------------------------------

std::shared_ptr<Texture2D> ParticleSystem::DefaultTexture() {
    static std::shared_ptr<Texture2D> dot = [] {
        constexpr int n = 32;
        auto t = Texture2D::Solid(n, n, 0xFFFFFF00u);
        t->name = "ParticleDot";
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                      dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
                // Opacity falls linearly from the middle to zero at the inscribed circle. Pixel
                // centres are sampled, so the four middle pixels get about 0.956, stored as 244.
                float a = Mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
                t->MutablePixels()[static_cast<size_t>(y * n + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
            }
        return t;
    }();
    return dot;
}

void ParticleSystem::Draw(const ViewProjection& view, RenderQueue& queue) const {
    if (particles_.empty()) return;
    DrawTriangles tri;
    Vector2 uv0{0, 0}, uv1{1, 1};
    if (sprite && sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0) {
        tri.texture = sprite->texture;
        float tw = static_cast<float>(sprite->texture->width),
              th = static_cast<float>(sprite->texture->height);
        // Converts the sprite's pixel rect to texture fractions: x 64 in a texture 256 wide gives
        // 0.25.
        uv0 = {sprite->rect.x / tw, sprite->rect.y / th};
        uv1 = {(sprite->rect.x + sprite->rect.width) / tw, (sprite->rect.y + sprite->rect.height) / th};
    } else {
        tri.texture = DefaultTexture();
    }
    ViewProjection local = view.Through(*transform());
    tri.vertices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        float h = SizeOf(p) * 0.5f;
        // Skips particles shrunk to nothing; the negated test catches NaN sizes too.
        if (!(h > 0)) continue;
        Color c = ColorOf(p);
        // Upper corners take the smaller v, as the queue's texture coordinates start at the top
        // left.
        RenderVertex tl{local.Project({p.position.x - h, p.position.y + h, 0}), {uv0.x, uv0.y}, c};
        RenderVertex tr{local.Project({p.position.x + h, p.position.y + h, 0}), {uv1.x, uv0.y}, c};
        RenderVertex br{local.Project({p.position.x + h, p.position.y - h, 0}), {uv1.x, uv1.y}, c};
        RenderVertex bl{local.Project({p.position.x - h, p.position.y - h, 0}), {uv0.x, uv1.y}, c};
        tri.vertices.insert(tri.vertices.end(), {tl, tr, br, tl, br, bl});
    }
    if (tri.vertices.empty()) return;
    RenderCommand cmd;
    cmd.triangles = std::move(tri);
    queue.commands.push_back(std::move(cmd));
}

}  // namespace engine
