/*
 * Turns seconds into positions. EvaluateAt splits a time into a play and a place within it and
 * hands both to Goto; a sequence's Goto first finishes plays that were stepped over, then has
 * Evaluate place its children through EvaluateAt again, so sequences nest by recursion. Callbacks
 * run in the middle of this and may kill the sequence, which is why `dead` is read after them. The
 * offsets for shakes and punches and the choice of the shorter turn are worked out here too.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <climits>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine::tween_detail {

namespace {
// Puts back the former value, also when an exception leaves the scope, so an inner scope on the
// same node does not clear the flag for an outer one.
struct EvaluatingScope {
    explicit EvaluatingScope(Node& n) : node(n), was(n.evaluating) { node.evaluating = true; }
    ~EvaluatingScope() { node.evaluating = was; }
    Node& node;
    bool was;
};
}  // namespace

std::string Label(const Node& node) {
    if (!node.name.empty()) return "tween '" + node.name + "'";
    if (!node.id.empty()) return "tween '" + node.id + "'";
    return "tween #" + std::to_string(node.serial);
}

void Fire(const std::function<void()>& fn, const Node& node, const char* which) {
    if (fn) World::Guard(which, Label(node), fn);
}

bool EvaluateAt(Node& node, double t) {
    EvaluatingScope scope(node);
    double d = node.duration;
    // Keeps the divisions by d below away from zero. At duration 0 Fraction gives 1, so the node
    // stands at its end.
    if (d <= kTimeEpsilon) {
        node.Goto(0, 0, true);
        return !node.Infinite();
    }
    if (!node.Infinite()) {
        int plays = node.PlayCount();
        // The end is handled apart because the split below would give a play too many: 3 plays of
        // 0.5 at t = 1.5 would become play 3 at position 0, back at the start. Two yoyo plays end
        // on play 1, which runs backwards, so the value finishes where it began.
        if (t + kTimeEpsilon >= d * plays) {
            int last = plays - 1;
            node.Goto(last, d, node.loopType == LoopType::Restart || last % 2 == 0);
            return true;
        }
    }
    // With d = 0.5 and t = 1.2 this gives play 2 at position 0.2.
    double whole = std::floor(std::max(0.0, t) / d);
    // Casting a double beyond the range of int is undefined, hence the cap.
    int loop = whole >= INT_MAX ? INT_MAX - 1 : static_cast<int>(whole);
    double pos = t - whole * d;
    node.Goto(loop, pos, node.loopType == LoopType::Restart || loop % 2 == 0);
    return false;
}

void GotoEnd(Node& node) {
    // EvaluateAt would read one full duration as the start of the next play, so the end of play 0
    // is placed directly.
    if (node.Infinite()) {
        EvaluatingScope scope(node);
        node.Goto(0, node.duration, true);
    } else {
        EvaluateAt(node, node.FullDuration());
    }
}

// ---- Shakes and turns
// ---------------------------------------------------------------------------------------

std::vector<Vector3> ShakeKeys(float duration, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    Random& look = Random::Look();
    // Duration 0.5 at vibrato 10 gives 5 keys. At least 2 are needed, as n - 1 is a divisor below.
    int n = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
    n = std::min(n, 10000);
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> keys;
    keys.reserve(n);
    float angle = look.Range(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
        float size = fadeOut ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 1.0f;
        // Half a turn plus a random part throws successive offsets to opposite sides; randomness 0
        // keeps them on one line.
        if (i > 0) angle = angle - 180 + look.Range(-randomness, randomness);
        float rad = angle * Mathf::Deg2Rad;
        float z = (i % 2 == 0 ? 1.0f : -1.0f) * look.Range(0.5f, 1.0f);
        keys.push_back(
            {std::cos(rad) * strength.x * size, std::sin(rad) * strength.y * size, z * strength.z * size});
    }
    keys.push_back({});  // back where it began
    return keys;
}

std::vector<Vector3> PunchKeys(Vector3 punch, int vibrato, float elasticity) {
    int n = std::clamp(vibrato, 1, 1000);
    elasticity = Mathf::Clamp01(elasticity);
    std::vector<Vector3> keys;
    for (int i = 0; i < n; ++i) {
        // With vibrato 4 and elasticity 0.5 the factors are 1, -0.375, 0.25 and -0.125, then the
        // closing zero. Elasticity 0 leaves just the first swing.
        float size = static_cast<float>(n - i) / static_cast<float>(n);
        float swing = i == 0 ? 1.0f : (i % 2 == 0 ? elasticity : -elasticity);
        keys.push_back(punch * (size * swing));
    }
    keys.push_back({});
    return keys;
}

Vector3 NearestAngles(Vector3 found, Vector3 end) {
    auto near = [](float f, float e) {
        // fmod keeps the sign of f - e, so both corrections are needed. Found 350 and end 10 give
        // 340, then -20, so the start becomes -10 and the turn is 20 degrees.
        float d = std::fmod(f - e, 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        return e + d;
    };
    return {near(found.x, end.x), near(found.y, end.y), near(found.z, end.z)};
}

// ---- Sequences
// -----------------------------------------------------------------------------------------------

bool SequenceNode::TargetAlive() const {
    if (!Node::TargetAlive()) return false;
    for (auto& item : items)
        if (item.node && !item.node->TargetAlive()) return false;
    return true;
}

void SequenceNode::Begin() {
    // Evaluate relies on this order to stop early. A stable sort keeps items with equal times in
    // the order they were added.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
}

void SequenceNode::StartPass() {
    // Below zero, so that a callback at time 0 still counts as ahead.
    prevTime = -1;
    for (auto& item : items)
        if (item.node) item.node->completedThisPass = false;
}

void SequenceNode::Goto(int loop, double pos, bool forward) {
    if (loop != lastLoop) {
        if (lastLoop < 0 || loop < lastLoop) {
            StartPass();  // first play, or placed back from outside
        } else {
            // Finish the plays this step passed over, so their calls are made once each. A step over very
            // many short plays makes the calls of the last few only.
            int from = std::max(lastLoop, loop - 64);
            for (int l = from; l < loop; ++l) {
                bool legForward = LegForward(l);
                // A step from play 2 to play 4 runs plays 2 and 3 to their ends; a backward leg
                // ends at time 0.
                Evaluate(legForward ? duration : 0);
                if (dead) return;
                // No new pass before a backward leg: prevTime stays at the far end, so time is not
                // onward and callbacks are not repeated on the way back.
                if (LegForward(l + 1)) StartPass();
            }
        }
        lastLoop = loop;
    }
    Evaluate(Eased(pos, forward) * duration);
}

void SequenceNode::Evaluate(double time) {
    bool onward = time > prevTime;
    // Items not reached yet that already played go back to their start, latest first, so earlier items win.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Node* child = it->node.get();
        if (!child || !child->started || it->at <= time) continue;
        EvaluateAt(*child, 0);
        child->completedThisPass = false;
        // Must follow EvaluateAt, which sets a nested sequence's lastLoop again; the reset makes
        // its next Goto open a new pass.
        child->ResetPass();
    }
    double reached = time;
    for (auto& item : items) {
        if (item.at > time + kTimeEpsilon) break;  // sorted by start
        if (!item.node) {
            if (onward && item.at > prevTime) {
                // A callback at 1.0000005 runs at time 1.0, within the tolerance; prevTime then
                // becomes 1.0000005, and the next step passes it by.
                reached = std::max(reached, item.at);  // a call just short of its time is not made twice
                Fire(item.callback, *this, "sequence callback");
            }
        } else {
            Node& child = *item.node;
            // Begin waits until the time line gets here, so the child captures the values that
            // earlier items have just set.
            if (!child.started) {
                child.started = true;
                child.Begin();
                Fire(child.onStart, child, "tween start call");
            }
            // Children already past their end are placed there again on every evaluation, so of
            // two that set the same value the later item wins.
            double local = std::min(time - item.at, child.FullDuration());
            bool wasComplete = child.completedThisPass;
            bool finished = EvaluateAt(child, std::max(0.0, local));
            if (!wasComplete) Fire(child.onUpdate, child, "tween update call");
            if (finished && onward && !wasComplete) {
                child.completedThisPass = true;
                Fire(child.onComplete, child, "tween completion call");
            }
        }
        if (dead) return;
    }
    prevTime = reached;
}

}  // namespace engine::tween_detail
