/*
 * Implements the tween handles. A handle holds a serial and looks its node up in the current
 * engine on every call, so calls through a handle whose node is not found do nothing. Setters
 * write straight into the node and return the handle for chaining. Building a sequence moves
 * ownership of a tween's node from the engine into the sequence, at a start time on the sequence's
 * clock; Kill, Pause and Play on that tween then only warn. Start values and sequence contents can
 * be set only before the node has started.
 */
#include "engine/tween/Tween.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

using tween_detail::Node;
using tween_detail::SequenceNode;

namespace {
// Calls that act on a tween alone make no sense inside a sequence: it drives the tween.
bool Nested(const Node* node, const char* call) {
    if (!node || !node->parent) return false;
    Debug::LogWarning(std::string("Tween.") + call +
                      ": the tween plays inside a sequence; call it on the sequence.");
    return true;
}
}  // namespace

// ---- The builder base
// ----------------------------------------------------------------------------------------

template <class Self>
Node* TweenHandle<Self>::Live() const {
    // Serial 0 belongs to no tween, so an empty handle returns before asking for an engine.
    if (serial_ == 0) return nullptr;
    return TweenEngine::Current().Find(serial_);
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease) {
    if (Node* n = Live()) n->ease = ease;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    if (Node* n = Live()) {
        if (n->started)
            Debug::LogWarning(
                "Tween.SetDelay: the tween has started already; set the delay when you make it.");
        else
            n->delay = seconds > 0 ? seconds : 0;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
    if (Node* n = Live()) {
        // An endless child would leave the sequence without a finite length; Place applies the
        // same rule to tweens made endless before they were added.
        if (loops < 0 && n->parent) {
            Debug::LogWarning("Tween.SetLoops: a tween inside a sequence needs an end; it plays once.");
            loops = 1;
        }
        // Any negative count is stored as -1, without end, and 0 becomes one play: -3 gives -1, 0
        // gives 1, 4 stays 4.
        n->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        n->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStart(std::function<void()> fn) {
    if (Node* n = Live()) n->onStart = std::move(fn);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> fn) {
    if (Node* n = Live()) n->onUpdate = std::move(fn);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> fn) {
    if (Node* n = Live()) n->onComplete = std::move(fn);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetId(std::string id) {
    if (Node* n = Live()) n->id = std::move(id);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(const Object* target) {
    // Null clears the target.
    if (Node* n = Live()) n->target = target ? target->GetInstanceID() : ObjectId{};
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(bool unscaledTime) {
    if (Node* n = Live()) n->unscaled = unscaledTime;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetRelative(bool relative) {
    if (Node* n = Live()) n->relative = relative;
    return self();
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
    Node* n = Live();
    if (!n || Nested(n, "Kill")) return;
    TweenEngine::Current().Kill(*n, complete);
}

template <class Self>
void TweenHandle<Self>::Pause() {
    if (Node* n = Live(); n && !Nested(n, "Pause")) n->playing = false;
}

template <class Self>
void TweenHandle<Self>::Play() {
    if (Node* n = Live(); n && !Nested(n, "Play")) n->playing = true;
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    return Live() != nullptr;
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    Node* n = Live();
    return n && n->playing;
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    Node* n = Live();
    if (!n) return 0;
    if (!includeLoops) return n->duration;
    // -1 stands for a tween without end, so callers must test for it before adding durations up. A
    // handle without a live tween reports 0.
    return n->Infinite() ? -1.0f : static_cast<float>(n->FullDuration());
}

// The member templates are defined in this file only, so other files link against these two
// instantiations; another handle type needs its own line here.
template class TweenHandle<Tween>;
template class TweenHandle<TweenSequence>;

// ---- Tween
// ---------------------------------------------------------------------------------------------------

namespace {
template <class T>
void SetFromValue(Node* n, const T& value) {
    if (!n) return;
    if (n->started) {
        Debug::LogWarning("Tween.From: the tween has started already; call From when you make it.");
        return;
    }
    // The value travels as a bare pointer with its type, so the node can refuse a mismatch, such
    // as a float given to a Vector3 tween. The pointer is good only during this call.
    if (!n->SetFrom(&value, typeid(T)))
        Debug::LogWarning(std::string("Tween.From: this tween does not animate a ") + typeid(T).name() +
                          "; give From a value of the tween's own kind.");
}
}  // namespace

Tween& Tween::From() {
    if (Node* n = Live()) {
        if (n->started)
            Debug::LogWarning("Tween.From: the tween has started already; call From when you make it.");
        else if (!n->SetFromCurrent())
            Debug::LogWarning("Tween.From: this kind of tween cannot run backwards.");
    }
    return *this;
}
Tween& Tween::From(float start) {
    SetFromValue(Live(), start);
    return *this;
}
Tween& Tween::From(Vector2 start) {
    SetFromValue(Live(), start);
    return *this;
}
Tween& Tween::From(Vector3 start) {
    SetFromValue(Live(), start);
    return *this;
}
Tween& Tween::From(Color start) {
    SetFromValue(Live(), start);
    return *this;
}

// ---- TweenSequence
// -------------------------------------------------------------------------------------------

namespace {
// Gives the sequence while it may still be built, else null: silently when the handle finds no
// sequence, with a warning when it has started. Callers skip their work on null.
SequenceNode* Editable(Node* n, const char* call) {
    auto* seq = dynamic_cast<SequenceNode*>(n);
    if (!seq) return nullptr;
    if (seq->started) {
        Debug::LogWarning(std::string("TweenSequence.") + call +
                          ": the sequence has started; build it in the frame you make it.");
        return nullptr;
    }
    return seq;
}

// Moves a tween into the sequence at `at` seconds, extends the sequence to cover it and remembers
// `at` for a following Join.
void Place(SequenceNode* seq, const Tween& tween, double at, const char* call) {
    if (!seq) return;
    TweenEngine& engine = TweenEngine::Current();
    // Tested before Detach, which would otherwise take the sequence itself out of the engine.
    if (tween.serial() == seq->serial) {
        Debug::LogWarning(std::string("TweenSequence.") + call + ": a sequence cannot hold itself.");
        return;
    }
    // From here this function owns the node until it is stored in `items`; returning in between
    // would destroy the tween.
    std::unique_ptr<Node> child = engine.Detach(tween.serial());
    if (!child) {
        Debug::LogWarning(
            std::string("TweenSequence.") + call +
            ": the tween is gone, started, or in another sequence; add tweens the frame you make them.");
        return;
    }
    if (child->Infinite()) {
        Debug::LogWarning(std::string("TweenSequence.") + call +
                          ": a tween without end plays once inside a sequence.");
        child->loops = 1;
    }
    child->parent = seq;
    child->unscaled = false;  // the sequence's clock drives it
    // Keeps the child reachable by its serial, so its own handle still works and Nested can see
    // the parent and warn.
    engine.Register(*child);
    // The child's delay becomes part of its start time. Appending a tween with delay 0.5 and full
    // length 1 to a sequence of 2 seconds gives start 2.5, a new duration of 3.5 and `lastAt` 2.
    double start = at + child->delay;
    // The maximum keeps the length when the child ends before what is already there.
    seq->duration = static_cast<float>(std::max<double>(seq->duration, start + child->FullDuration()));
    // Stored without the delay, so a joined tween starts from the same point and applies only its
    // own.
    seq->lastAt = at;
    seq->items.push_back({std::move(child), nullptr, start});
}
}  // namespace

TweenSequence& TweenSequence::Append(const Tween& tween) {
    if (SequenceNode* seq = Editable(Live(), "Append")) Place(seq, tween, seq->duration, "Append");
    return *this;
}

// Starts the tween at the point where the latest item was placed, whether by Append, Insert, an
// interval or a callback.
TweenSequence& TweenSequence::Join(const Tween& tween) {
    if (SequenceNode* seq = Editable(Live(), "Join")) Place(seq, tween, seq->lastAt, "Join");
    return *this;
}

// A negative time counts as 0. The insertion also moves the point that the next Join uses.
TweenSequence& TweenSequence::Insert(float at, const Tween& tween) {
    if (SequenceNode* seq = Editable(Live(), "Insert")) Place(seq, tween, at > 0 ? at : 0, "Insert");
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (SequenceNode* seq = Editable(Live(), "AppendInterval")) {
        // Marks the beginning of the pause: after 3 seconds of content, an interval of 2 lets Join
        // start at 3 and Append at 5.
        seq->lastAt = seq->duration;
        seq->duration += seconds > 0 ? seconds : 0;
    }
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
    if (SequenceNode* seq = Editable(Live(), "AppendCallback")) {
        seq->lastAt = seq->duration;
        // An item holds either a tween or a callback, never both. A callback takes no time, so the
        // next Append starts at the same moment.
        seq->items.push_back({nullptr, std::move(fn), seq->duration});
    }
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> fn) {
    if (SequenceNode* seq = Editable(Live(), "InsertCallback")) {
        double when = at > 0 ? at : 0;
        seq->lastAt = when;
        // A callback past the end lengthens the sequence so that it is reached: at 5 in a sequence
        // of 2 seconds, the duration becomes 5.
        seq->duration = static_cast<float>(std::max<double>(seq->duration, when));
        seq->items.push_back({nullptr, std::move(fn), when});
    }
    return *this;
}

}  // namespace engine
