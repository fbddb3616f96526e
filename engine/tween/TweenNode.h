#pragma once
// The nodes behind tween handles; internal to engine/tween (and read by its tests through the handles only).
// A node is a property tween (one value from a start to an end), a shake, a path move, a value tween, or a
// sequence of nodes. TweenEngine owns the top-level nodes; a sequence owns its children.
//
// Time: `elapsed` counts the seconds a top-level node has been updated, its delay included. A node's play
// position is placed by EvaluateAt(node, seconds since its start), which splits it into loops and legs and
// calls Goto.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::tween_detail {

inline constexpr double kTimeEpsilon = 1e-6;

/// What a named tween does; a second named tween of the same kind on the same object replaces the first.
enum class NamedKind { None, Move, Scale, Rotate, ShakePosition, ShakeRotation, Value };

struct Node {
    virtual ~Node() = default;

    uint64_t serial = 0;
    // ---- settings ----
    float duration = 0;  // one play
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    std::string id;
    ObjectId target;  // the animated object; its loss ends the node quietly
    ObjectId object;  // the GameObject the node belongs to (Kill(target) matches it too)
    std::function<void()> onStart, onUpdate, onComplete;
    // ---- named tweens ----
    NamedKind kind = NamedKind::None;
    std::string name;
    // ---- life ----
    uint64_t createdFrame = 0;
    double elapsed = 0;
    bool started = false;  // Begin ran and the start call was made
    bool playing = true;
    bool dead = false;
    Node* parent = nullptr;          // the sequence this node plays in
    bool completedThisPass = false;  // in a sequence: completion call made in this pass of the parent
    bool evaluating = false;         // inside EvaluateAt (its calls may try to complete it)

    bool Infinite() const { return loops < 0; }
    int PlayCount() const { return loops < 0 ? 1 : (loops < 1 ? 1 : loops); }
    double FullDuration() const { return double(duration) * PlayCount(); }
    /// Fraction of one play at `pos` seconds, run backwards on the way back of a yoyo.
    float Fraction(double pos, bool forward) const {
        float f = duration > 0 ? static_cast<float>(pos / duration) : 1.0f;
        f = Mathf::Clamp01(f);
        return forward ? f : 1 - f;
    }
    float Eased(double pos, bool forward) const { return Easing::Evaluate(ease, Fraction(pos, forward)); }

    virtual bool TargetAlive() const { return target.IsNull() || ObjectRegistry::Resolve(target) != nullptr; }
    /// Captures start values; runs once, when the node starts.
    virtual void Begin() {}
    /// Places the node `pos` seconds into play `loop` (0-based); `forward` is false on a yoyo's way back.
    virtual void Goto(int loop, double pos, bool forward) = 0;
    /// Makes the next Goto begin a new pass (sequences: calls are made again).
    virtual void ResetPass() {}
    /// Visits the nodes a sequence holds.
    virtual void ForEachChild(const std::function<void(Node&)>& fn) { (void)fn; }
    /// From(value) on a node of the matching value type; false otherwise.
    virtual bool SetFrom(const void* value, const std::type_info& type) {
        (void)value, (void)type;
        return false;
    }
    virtual bool SetFromCurrent() { return false; }
};

/// Places `node` at `t` seconds after its start; true when that is at or past its end.
bool EvaluateAt(Node& node, double t);
/// Jumps to the end (one play for nodes without end).
void GotoEnd(Node& node);
/// Runs a callback of a node, logging an exception instead of passing it on.
void Fire(const std::function<void()>& fn, const Node& node, const char* which);
/// How a node is named in log lines.
std::string Label(const Node& node);

/// Offsets of a shake: `vibrato` per second, the last one zero (see Tweens::ShakePosition).
std::vector<Vector3> ShakeKeys(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut);
/// Offsets of a punch: toward `punch`, then back and forth, shrinking to zero.
std::vector<Vector3> PunchKeys(Vector3 punch, int vibrato, float elasticity);
/// `found` moved by whole turns on each axis to lie within half a turn of `end`.
Vector3 NearestAngles(Vector3 found, Vector3 end);

// ---- Property tweens
// -----------------------------------------------------------------------------------------

inline float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color LerpValue(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float Plus(float a, float b) {
    return a + b;
}
inline Vector2 Plus(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Plus(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float Snap(float v) {
    return std::round(v);
}
inline Vector2 Snap(Vector2 v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Vector3 Snap(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
inline Color Snap(Color c) {
    return c;
}

template <class T>
struct PropertyNode : Node {
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end{};
    bool snapping = false;
    /// Sets the start and end from the value found at start: by default from there to `end`.
    std::function<void(PropertyNode&, T found)> resolve;
    enum class FromMode { None, Current, Value } from = FromMode::None;
    T fromValue{};

    void Begin() override {
        T found = get();
        if (resolve) {
            resolve(*this, found);
            return;
        }
        T goal = relative ? Plus(found, end) : end;
        switch (from) {
            case FromMode::None:
                start = found, end = goal;
                break;
            case FromMode::Current:
                start = goal, end = found;
                break;
            case FromMode::Value:
                start = relative ? Plus(found, fromValue) : fromValue, end = goal;
                break;
        }
    }
    void Goto(int, double pos, bool forward) override {
        T v = LerpValue(start, end, Eased(pos, forward));
        set(snapping ? Snap(v) : v);
    }
    bool SetFrom(const void* value, const std::type_info& type) override {
        if (type != typeid(T)) return false;
        from = FromMode::Value;
        fromValue = *static_cast<const T*>(value);
        return true;
    }
    bool SetFromCurrent() override {
        from = FromMode::Current;
        return true;
    }
};

// ---- Shakes and punches
// --------------------------------------------------------------------------------------

/// Moves a value through precomputed offsets around the value found at start and back to it.
struct OffsetNode : Node {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    std::function<std::vector<Vector3>()> makeKeys;  // offsets; the last is zero
    bool snapping = false;
    Vector3 origin;
    std::vector<Vector3> keys;

    void Begin() override {
        origin = get();
        keys = makeKeys();
        if (keys.empty()) keys.push_back({});
        keys.insert(keys.begin(), Vector3{});
    }
    void Goto(int, double pos, bool forward) override {
        float f = Eased(pos, forward) * static_cast<float>(keys.size() - 1);
        size_t i = static_cast<size_t>(std::floor(f));
        Vector3 v;
        if (i + 1 >= keys.size()) {
            v = origin + keys.back();
        } else {
            v = origin + LerpValue(keys[i], keys[i + 1], f - static_cast<float>(i));
        }
        set(snapping ? Snap(v) : v);
    }
};

// ---- Path moves
// ----------------------------------------------------------------------------------------------

/// Moves along straight segments from where the object stands through every point, at even speed.
struct PathNode : Node {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    std::vector<Vector3> points;
    std::vector<float> lengths;  // distance from the first point to each point

    void Begin() override {
        points.insert(points.begin(), get());
        lengths.assign(points.size(), 0);
        for (size_t i = 1; i < points.size(); ++i)
            lengths[i] = lengths[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    }
    void Goto(int, double pos, bool forward) override {
        float d = Eased(pos, forward) * lengths.back();
        size_t i = 1;
        while (i + 1 < points.size() && lengths[i] < d) ++i;
        float seg = lengths[i] - lengths[i - 1];
        float t = seg > 0 ? (d - lengths[i - 1]) / seg : 1;
        set(LerpValue(points[i - 1], points[i], Mathf::Clamp01(t)));
    }
};

// ---- Sequences
// -----------------------------------------------------------------------------------------------

struct SequenceNode : Node {
    struct Item {
        std::unique_ptr<Node> node;  // or
        std::function<void()> callback;
        double at = 0;  // where the item starts on the time line (a node's delay included)
    };
    std::vector<Item> items;
    double lastAt = 0;  // start of the item added last (Join places there)
    int lastLoop = -1;
    double prevTime = -1;  // time line position of the last evaluation in this pass

    SequenceNode() { ease = Ease::Linear; }
    bool TargetAlive() const override;
    void Begin() override;
    void Goto(int loop, double pos, bool forward) override;
    void ResetPass() override { lastLoop = -1; }
    void ForEachChild(const std::function<void(Node&)>& fn) override {
        for (auto& item : items)
            if (item.node) fn(*item.node);
    }

private:
    bool LegForward(int loop) const { return loopType == LoopType::Restart || loop % 2 == 0; }
    void StartPass();
    void Evaluate(double time);
};

}  // namespace engine::tween_detail
