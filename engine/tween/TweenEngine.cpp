/*
 * Advances a World's top-level tweens in its tween phase, through a hook that lasts as long as the
 * engine. tweens_ owns the nodes and fixes their order, while live_ finds top-level and nested
 * ones by serial. Ending a node flags it dead and drops its serials at once, but Tick frees it in
 * Compact, after its walk. Callbacks can therefore kill, add or nest tweens while the walk is
 * under way.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

using tween_detail::Node;

namespace {
uint64_t g_nextSerial = 1;  // never reused, so a handle from an old World finds nothing

// Unnamed tweens never wait. An object that no longer resolves, or is not a GameObject, holds
// nothing back either.
bool OwnerInactive(const Node& node) {
    if (node.kind == tween_detail::NamedKind::None || node.object.IsNull()) return false;
    auto* go = dynamic_cast<GameObject*>(ObjectRegistry::Resolve(node.object));
    return go && !go->activeInHierarchy();
}
}  // namespace

// ---- The engine
// ----------------------------------------------------------------------------------------------

TweenEngine::TweenEngine(World& world) : world_(world) {
    hook_ = world_.AddHook(FramePhase::Tweens, [this] { Tick(); });
}

TweenEngine::~TweenEngine() {
    // The hook captures `this`, so it must not outlive the engine.
    world_.RemoveHook(hook_);
}

TweenEngine& TweenEngine::Current() {
    return World::Current().System<TweenEngine>();
}

uint64_t TweenEngine::Add(std::unique_ptr<Node> node) {
    node->serial = g_nextSerial++;
    node->createdFrame = world_.frameCount();
    // This pointer survives growth of tweens_, which moves the unique_ptr and leaves the node in
    // place.
    live_[node->serial] = node.get();
    uint64_t serial = node->serial;
    tweens_.push_back(std::move(node));
    return serial;
}

Node* TweenEngine::Find(uint64_t serial) const {
    auto it = live_.find(serial);
    return it == live_.end() ? nullptr : it->second;
}

void TweenEngine::Register(Node& node) {
    live_[node.serial] = &node;
}

std::unique_ptr<Node> TweenEngine::Detach(uint64_t serial) {
    for (auto& slot : tweens_)
        if (slot && slot->serial == serial) {
            // A nonzero elapsed also refuses a tween that is still waiting out its delay but has
            // already been updated.
            if (slot->dead || slot->started || slot->elapsed > 0) return nullptr;
            return std::move(slot);  // leaves a null slot; Compact removes it
        }
    return nullptr;
}

void TweenEngine::Forget(Node& node) {
    live_.erase(node.serial);
    node.ForEachChild([this](Node& child) { Forget(child); });
}

// The node stays allocated, so callers further up the stack can still read `dead` and leave.
void TweenEngine::MarkDead(Node& node) {
    if (node.dead) return;
    node.dead = true;
    Forget(node);
}

void TweenEngine::Kill(Node& node, bool complete) {
    if (node.dead) return;
    if (!complete || !node.TargetAlive()) {
        MarkDead(node);
        return;
    }
    // A sequence callback, for one, runs inside Evaluate; a second Goto from here would move
    // prevTime under that loop. The dead flag makes Evaluate return and Advance skip its own
    // completion call, so the call is made once.
    if (node.evaluating) {
        // Completed from one of its own calls: it is already on its way to the end.
        MarkDead(node);
        tween_detail::Fire(node.onComplete, node, "tween completion call");
        return;
    }
    try {
        // A tween killed before its first play still needs Begin, which captures the values
        // GotoEnd works from.
        if (!node.started) {
            node.started = true;
            node.Begin();
            tween_detail::Fire(node.onStart, node, "tween start call");
            if (node.dead) return;
        }
        tween_detail::GotoEnd(node);
    } catch (const std::exception& e) {
        Debug::LogException("Exception while completing " + tween_detail::Label(node), e);
        MarkDead(node);
        return;
    }
    if (node.dead) return;
    // Dead before the call: inside it the handle is already inactive, and another Kill returns at
    // once.
    MarkDead(node);
    tween_detail::Fire(node.onComplete, node, "tween completion call");
}

int TweenEngine::KillWhere(const std::function<bool(const Node&)>& pred, bool complete) {
    int n = 0;
    size_t count = tweens_.size();  // tweens made by completion calls are not matched
    for (size_t i = 0; i < count; ++i) {
        // Fetched anew for each index, as a completion call may add a tween and make the vector
        // reallocate.
        Node* node = tweens_[i].get();
        if (!node || node->dead || !pred(*node)) continue;
        Kill(*node, complete);
        ++n;
    }
    return n;
}

void TweenEngine::ForEach(const std::function<void(Node&)>& fn) const {
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i)
        if (Node* node = tweens_[i].get(); node && !node->dead) fn(*node);
}

int TweenEngine::Count() const {
    int n = 0;
    for (auto& slot : tweens_)
        if (slot && !slot->dead) ++n;
    return n;
}

void TweenEngine::Tick() {
    uint64_t frame = world_.frameCount();
    double scaled = world_.deltaTime(), unscaled = world_.unscaledDeltaTime();
    // Index walk over the tweens present now: calls may add tweens (they start next frame) or nest them.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Node* node = tweens_[i].get();
        if (!node || node->dead || node->createdFrame == frame) continue;
        Advance(*node, node->unscaled ? unscaled : scaled);
    }
    Compact();
}

void TweenEngine::Advance(Node& node, double dt) {
    // Pausing also holds back the delay, as elapsed stands still.
    if (!node.playing) return;
    if (!node.TargetAlive()) {
        MarkDead(node);  // the normal way a tween is cancelled: no call, no log
        return;
    }
    if (OwnerInactive(node)) return;  // named tweens wait while their object is inactive
    node.elapsed += dt;
    if (node.elapsed + tween_detail::kTimeEpsilon < node.delay) return;
    bool finished = false;
    try {
        if (!node.started) {
            // Set before Begin and the start call, so a start call that completes this tween does
            // not make Kill run Begin again.
            node.started = true;
            node.Begin();
            tween_detail::Fire(node.onStart, node, "tween start call");
            if (node.dead) return;
        }
        // Time beyond the delay counts toward the play: delay 0.5 and elapsed 0.6 place the node
        // at 0.1.
        finished = tween_detail::EvaluateAt(node, node.elapsed - node.delay);
    } catch (const std::exception& e) {
        Debug::LogException("Exception in " + tween_detail::Label(node) + "; the tween ends", e);
        MarkDead(node);
        return;
    }
    if (node.dead) return;  // a call inside the sequence killed it
    tween_detail::Fire(node.onUpdate, node, "tween update call");
    if (finished && !node.dead) {
        MarkDead(node);
        tween_detail::Fire(node.onComplete, node, "tween completion call");
    }
}

void TweenEngine::Compact() {
    // remove_if keeps the order of the survivors, on which the order of completions rests. Erasing
    // shifts indices and frees nodes, so it has to wait for the end of the walk.
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(), [](auto& slot) { return !slot || slot->dead; }),
        tweens_.end());
}

}  // namespace engine
