#pragma once
// Handle-based tweens: each call makes one tween (or sequence), returns its handle for chaining and
// starts it in the next frame (see Tween.h for the rules they all follow).
//
//   Tweens::LocalMoveY(arrow, -1, 1.5f).SetRelative().SetLoops(-1).SetEase(Ease::Linear);
//   Tweens::ShakePosition(piece, 0.2f, {0.1f, 0.1f, 0}, 500, 90, false, true);
//
// Sections: generic values, transforms, components reached by field name, shakes and punches, sequences,
// control.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Component;
class Object;
class Transform;

class Tweens {
public:
    // ---- generic values ----
    /// Tweens the value behind `get`/`set` to `end`; no target unless SetTarget gives one.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                    float duration);
    static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                    float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

    // ---- transforms (a null transform gives an empty handle and a log line) ----
    static Tween Move(Transform* t, Vector3 end, float duration, bool snapping = false);
    static Tween MoveX(Transform* t, float end, float duration, bool snapping = false);
    static Tween MoveY(Transform* t, float end, float duration, bool snapping = false);
    static Tween LocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
    static Tween LocalMoveX(Transform* t, float end, float duration, bool snapping = false);
    static Tween LocalMoveY(Transform* t, float end, float duration, bool snapping = false);
    static Tween Scale(Transform* t, Vector3 end, float duration);
    static Tween Scale(Transform* t, float end, float duration);
    /// To Euler angles, the shorter way round on each axis (relative tweens turn by the full amount).
    static Tween Rotate(Transform* t, Vector3 end, float duration);
    static Tween LocalRotate(Transform* t, Vector3 end, float duration);

    // ---- components reached by field name ----
    /// Alpha of a canvas group ("alpha") or of a graphic or sprite renderer (the alpha of "color").
    static Tween Fade(Component* target, float end, float duration);
    /// A graphic's or sprite renderer's "color".
    static Tween ColorTo(Component* target, Color end, float duration);

    // ---- shakes and punches (local placement; each ends where it began) ----
    /// `vibrato` shakes per second, each turning up to `randomness` degrees off the way back; with
    /// `fadeOut` the shakes shrink to nothing. Random draws come from Random::Look().
    static Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    /// Springs toward `punch` and back `vibrato` times, each swing `elasticity` times the last one's size.
    static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);

    // ---- sequences ----
    static TweenSequence Sequence();

    // ---- control ----
    /// Kills the tweens whose target is `target` or that belong to `target` (a GameObject); returns how many.
    static int Kill(const Object* target, bool complete = false);
    /// Kills the tweens with this id.
    static int Kill(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    /// Running top-level tweens and sequences.
    static int Count();
};

}  // namespace engine
