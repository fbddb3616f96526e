#pragma once
// Handles to tweens and sequences, with the chained builder:
//
//   Tweens::Move(piece->transform(), goal, 0.3f).SetEase(Ease::InBack).SetDelay(0.1f).OnComplete([] { ... });
//   TweenSequence se = Tweens::Sequence();
//   se.Append(Tweens::Fade(group, 1, 0.2f)).AppendInterval(1.2f).Append(Tweens::Fade(group, 0, 0.6f));
//
// A handle is a plain value naming a tween by a serial number that is never reused: once the tween has
// completed or been killed, every call on the handle does nothing and IsActive() is false. Handles may be
// kept across frames.
//
// Rules of every tween: it first updates in the frame after it was made, and its start call runs on that
// update (after its delay, if it has one); a tween of zero length completes on its first update; completions
// of one frame run in creation order; a tween whose target is destroyed ends quietly, without its
// completion call. Time is game time (scaled) unless SetUpdate(true) asks for unscaled time.
//
// Sections: loop types, the builder base, Tween, TweenSequence.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,  // each play starts again from the start value
    Yoyo,     // every second play runs backwards
};

namespace tween_detail {
struct Node;
}

// ---- The builder base
// ----------------------------------------------------------------------------------------

template <class Self>
class TweenHandle {
public:
    /// Default: OutQuad for tweens, Linear for sequences and shakes.
    Self& SetEase(Ease ease);
    /// Seconds before the first play; the start call runs when it has passed.
    Self& SetDelay(float seconds);
    /// Number of plays (-1: without end) and how each play after the first begins.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& OnStart(std::function<void()> fn);
    /// Runs after every update that moved the tween.
    Self& OnUpdate(std::function<void()> fn);
    Self& OnComplete(std::function<void()> fn);
    /// An id for Tweens::Kill(id).
    Self& SetId(std::string id);
    /// The object Tweens::Kill(target) matches and whose destruction ends the tween quietly.
    Self& SetTarget(const Object* target);
    /// True: runs on unscaled time (popups over a paused game).
    Self& SetUpdate(bool unscaledTime);
    /// True: the end value is an offset from the value found when the tween starts.
    Self& SetRelative(bool relative = true);

    /// Ends the tween; with `complete` it first jumps to its end and runs its completion call.
    void Kill(bool complete = false);
    /// Jumps to the end, runs the completion call and ends the tween.
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    /// False once the tween completed or was killed (or for an empty handle).
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Length of one play, or of all plays (-1 when there is no end).
    float Duration(bool includeLoops = true) const;

    uint64_t serial() const { return serial_; }
    explicit operator bool() const { return IsActive(); }

protected:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t serial) : serial_(serial) {}
    tween_detail::Node* Live() const;
    Self& self() { return static_cast<Self&>(*this); }
    uint64_t serial_ = 0;
};

// ---- Tween
// ---------------------------------------------------------------------------------------------------

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(uint64_t serial) : TweenHandle(serial) {}

    /// Runs backwards: from the given end value to the value the target holds when the tween starts.
    Tween& From();
    /// Runs from `start` to the end value (relative tweens: from the found value plus `start`).
    Tween& From(float start);
    Tween& From(Vector2 start);
    Tween& From(Vector3 start);
    Tween& From(Color start);
};

// ---- TweenSequence
// -------------------------------------------------------------------------------------------

/// Tweens and callbacks placed on one time line. Add to a sequence only tweens made in the same frame (not
/// yet started), and only before the sequence starts; a tween in a sequence is driven by it and cannot be
/// killed or paused on its own. Tweens without end cannot be nested. A sequence ends quietly once the target
/// of any tween in it is gone.
class TweenSequence : public TweenHandle<TweenSequence> {
public:
    TweenSequence() = default;
    explicit TweenSequence(uint64_t serial) : TweenHandle(serial) {}
    operator Tween() const { return Tween(serial_); }  // NOLINT: a sequence nests like a tween

    /// At the end of the time line.
    TweenSequence& Append(const Tween& tween);
    /// At the start time of the last item added.
    TweenSequence& Join(const Tween& tween);
    /// At `at` seconds.
    TweenSequence& Insert(float at, const Tween& tween);
    /// Lengthens the time line by `seconds`.
    TweenSequence& AppendInterval(float seconds);
    /// Calls `fn` when the time line reaches its current end.
    TweenSequence& AppendCallback(std::function<void()> fn);
    TweenSequence& InsertCallback(float at, std::function<void()> fn);
};

}  // namespace engine
