#pragma once
// ParticleSystem: emits short-lived coloured quads from a shape, by bursts and at a steady rate, over a
// duration that may loop. Particles live in the object's local space (they move with it), fall with gravity
// and change colour and size over their life. Simulation runs in the update phase on game time (a paused
// game pauses them); every random choice comes from Random::Look(), so a seeded look stream replays the
// same particles.
//
// Sections: settings records, fields, control, state.

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/world/Renderer2D.h"

namespace engine {

/// A value picked uniformly between `min` and `max` for each particle.
struct ParticleRange {
    float min = 0;
    float max = 0;

    ParticleRange() = default;
    ParticleRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a range
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    static void Describe(Reflect<ParticleRange>& r);
};

/// `count` particles at `time` seconds into each cycle of the duration.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    static void Describe(Reflect<ParticleBurst>& r);
};

enum class ParticleShape {
    Cone,    // from a base line `shapeRadius` wide, spreading up to `shapeAngle` degrees about local +y
    Circle,  // from inside a disc of `shapeRadius`, moving outward
    Box,     // from inside a `shapeBox` rectangle, moving along local +y
};

template <>
struct EnumNames<ParticleShape> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "Cone"}, {1, "Circle"}, {2, "Box"}};
    }
};

struct Particle {
    Vector2 position;  // local to the system's object
    Vector2 velocity;  // local units per second
    float age = 0;     // seconds lived
    float lifetime = 1;
    float startSize = 1;
    Color startColor = Color::white();
};

class ParticleSystem : public Renderer2D {
public:
    // ---- timing and emission ----
    float duration = 1;  // seconds of one cycle
    bool looping = false;
    bool playOnAwake = true;  // starts (from the beginning) whenever the component is enabled
    int maxParticles = 1000;
    float rateOverTime = 0;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;

    // ---- each particle's start ----
    ParticleRange startLifetime{1};
    ParticleRange startSpeed{2};
    ParticleRange startSize{0.2f};
    Color startColor = Color::white();
    float gravityModifier = 0;  // multiples of 9.81 world units/s^2 downward

    // ---- shape ----
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;     // degrees (cone)
    float shapeRadius = 0.5f;  // world units (cone base half width, circle radius)
    Vector2 shapeBox{1, 1};    // world units (box)

    // ---- over the particle's life (multiplies the start values) ----
    bool colorOverLifetime = false;
    Color colorOverLifetimeStart = Color::white();
    Color colorOverLifetimeEnd{1, 1, 1, 0};
    bool sizeOverLifetime = false;
    float sizeOverLifetimeStart = 1;
    float sizeOverLifetimeEnd = 0;

    // ---- look ----
    std::shared_ptr<Sprite> sprite;  // null: a soft round dot

    static void Describe(Reflect<ParticleSystem>& r);

    // ---- control (each acts on this system and the systems below it) ----
    /// Starts emitting from the beginning of the duration; keeps existing particles.
    void Play();
    /// Stops emitting; living particles finish their lives.
    void Stop();
    /// Removes every living particle.
    void Clear();
    /// Emits `count` particles now (on this system only), even when not playing.
    void Emit(int count);

    // ---- state ----
    /// True from Play until it was stopped, or until a non-looping run has ended and its last particle died.
    bool isPlaying() const { return playing_; }
    /// Whether it is still emitting this cycle.
    bool isEmitting() const { return emitting_; }
    /// Playing or holding particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    /// A particle's colour and size now, over-life changes applied.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    /// Advances the simulation by `dt` game seconds (the update phase calls it with the frame's delta).
    void Simulate(float dt);

    void OnEnable() override;
    void Update() override;
    void Draw(const ViewProjection& view, RenderQueue& queue) const override;

    /// The texture of the default dot, made once.
    static std::shared_ptr<Texture2D> DefaultTexture();

private:
    void PlaySelf();
    void EmitAt(int count, float ageAhead);
    void Advance(Particle& p, float dt) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float rateCarry_ = 0;  // fractional particles owed by the rate
};

}  // namespace engine
