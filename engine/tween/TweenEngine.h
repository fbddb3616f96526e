#pragma once
// The one tween engine of a World: it owns every running tween (handle tweens, sequences and named tweens)
// and advances them in the World's tween phase, in creation order. Game code reaches it through Tweens and
// NamedTweens; it is made on first use (World::System) and goes with its World.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class World;

class TweenEngine {
public:
    explicit TweenEngine(World& world);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    /// The engine of the current World.
    static TweenEngine& Current();

    /// Takes a new top-level node; it first updates in the next frame. Returns its serial.
    uint64_t Add(std::unique_ptr<tween_detail::Node> node);
    /// A live node (top-level or nested), or null.
    tween_detail::Node* Find(uint64_t serial) const;
    /// Takes a top-level node out of the list so a sequence can own it; null when it cannot be nested.
    std::unique_ptr<tween_detail::Node> Detach(uint64_t serial);
    /// Registers the serial of a node nested in a sequence (for handle lookups).
    void Register(tween_detail::Node& node);

    /// Ends a top-level node; with `complete` it jumps to its end and makes its completion call first.
    void Kill(tween_detail::Node& node, bool complete);
    /// Kills top-level nodes matching `pred`, in creation order; returns how many.
    int KillWhere(const std::function<bool(const tween_detail::Node&)>& pred, bool complete);
    /// Visits live top-level nodes in creation order.
    void ForEach(const std::function<void(tween_detail::Node&)>& fn) const;
    /// Live top-level tweens.
    int Count() const;

    /// The tween phase of a frame.
    void Tick();

private:
    void Advance(tween_detail::Node& node, double dt);
    void MarkDead(tween_detail::Node& node);
    void Forget(tween_detail::Node& node);
    void Compact();

    World& world_;
    int hook_ = 0;
    std::vector<std::unique_ptr<tween_detail::Node>> tweens_;  // creation order; null where one was nested
    std::unordered_map<uint64_t, tween_detail::Node*> live_;
};

}  // namespace engine
