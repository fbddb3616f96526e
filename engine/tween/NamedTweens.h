#pragma once
// Named tweens on an object, described by one definition struct, with start, update and completion calls
// by method name on a target object (the tweened object unless given) and a parameter table:
//
//   NamedTweens::MoveTo(piece, {.position = goal, .time = swapTime, .ease = Ease::Linear,
//                               .onStart = "OnStartSwap", .onComplete = "OnCompleteSwap",
//                               .onCompleteParams = {{"forced", forced}}});
//   NamedTweens::ShakeRotation(piece, {.name = "HintAnimation", .amount = {0, 0, 50}, .time = 1,
//                                      .ease = Ease::OutBack, .onComplete = "OnCompleteShowHint",
//                                      .onCompleteTarget = board, .onCompleteParams = {{"item", piece}}});
//   NamedTweens::Stop(piece, "HintAnimation");
//
// Calls by name reach every component of the target object whose registered type has the method (taking
// `const engine::Params&`, or no argument); ValueTo's update call gets the current value as a float. A call
// that finds no receiver is logged once per tween.
//
// Rules, beyond those of every tween (Tween.h):
// - A new named tween of the same kind (move, scale, rotate, position shake, rotation shake, value) on the
//   same object replaces the running one, which stops without its calls: two moves never fight over one
//   transform. Tweens of different kinds run together.
// - Named tweens wait while their object is inactive and go on when it is active again.
// - Moves along a path run from where the object stands through every point, in straight lines at even
//   speed, without turning toward them. Rotations take the shorter way round. Shakes act on the local
//   placement, shrink to nothing and end where they began; they ignore the ease.
// - Stop calls no completion.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

enum class NamedLoop {
    None,      // plays once
    Loop,      // starts again from the start, without end
    PingPong,  // back and forth, without end
};

/// Every named tween reads the fields of its kind; designated initialisers must follow this order.
struct TweenDef {
    std::string name{};           // for Stop(object, name)
    Vector3 position{};           // MoveTo: the point to reach
    std::vector<Vector3> path{};  // MoveTo: the points to pass, instead of `position`, when not empty
    Vector3 scale{1, 1, 1};       // ScaleTo
    Vector3 rotation{};           // RotateTo: Euler angles in degrees
    Vector3 amount{};             // MoveBy: the offset; shakes: the largest offset (degrees for rotation)
    float from = 0, to = 0;       // ValueTo
    bool isLocal = false;         // moves and rotations in the parent's space
    float time = 1;               // seconds
    float delay = 0;
    Ease ease = Ease::OutQuad;
    NamedLoop loopType = NamedLoop::None;
    bool ignoreTimeScale = false;
    std::string onStart{};
    Ref<GameObject> onStartTarget{};  // absent: the tweened object
    Params onStartParams{};
    std::string onUpdate{};
    Ref<GameObject> onUpdateTarget{};
    Params onUpdateParams{};
    std::string onComplete{};
    Ref<GameObject> onCompleteTarget{};
    Params onCompleteParams{};
};

class NamedTweens {
public:
    /// To `def.position`, or along `def.path`.
    static Tween MoveTo(GameObject* object, const TweenDef& def);
    /// By `def.amount`.
    static Tween MoveBy(GameObject* object, const TweenDef& def);
    /// The local scale to `def.scale`.
    static Tween ScaleTo(GameObject* object, const TweenDef& def);
    /// To `def.rotation`.
    static Tween RotateTo(GameObject* object, const TweenDef& def);
    static Tween ShakePosition(GameObject* object, const TweenDef& def);
    static Tween ShakeRotation(GameObject* object, const TweenDef& def);
    /// From `def.from` to `def.to`; `def.onUpdate` receives each value.
    static Tween ValueTo(GameObject* object, const TweenDef& def);

    /// Stops the named tweens called `name` on `object`, without calls; returns how many.
    static int Stop(GameObject* object, const std::string& name);
    /// Stops every named tween on `object`.
    static int Stop(GameObject* object);
    /// Named tweens running on `object` (called `name`, when given).
    static int Count(GameObject* object, const std::string& name = {});
};

}  // namespace engine
