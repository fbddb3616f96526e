/*
 * Builds tween nodes out of getter and setter closures, hands them to the current TweenEngine and
 * wraps what Add returns in a handle. Nothing is animated here: the closures and resolve hooks are
 * stored in the node for the engine to run later. Transform moves and rotations replace the node's
 * resolve step to work out their own start and end, while shakes and punches use a node that plays
 * a list of offset keys. The control calls at the end work the other way, picking out nodes in the
 * engine by target, owning object or id.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/ReflectedField.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

using namespace tween_detail;

namespace {

// Fills a node with the closures and end value, then gives ownership to the engine. Target and
// object are kept as instance IDs rather than pointers, so Kill and IsTweening can compare them
// without touching the objects. A null target or object leaves that ID at the node's default.
template <class T>
Tween MakeProperty(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                   const Object* target, const GameObject* object, bool snapping = false) {
    auto node = std::make_unique<PropertyNode<T>>();
    node->get = std::move(get);
    node->set = std::move(set);
    node->end = end;
    // The comparison also turns a NaN duration into 0, just as it does negative ones.
    node->duration = duration > 0 ? duration : 0;
    node->snapping = snapping;
    if (target) node->target = target->GetInstanceID();
    if (object) node->object = object->GetInstanceID();
    return Tween(TweenEngine::Current().Add(std::move(node)));
}

// Guards the calls that need a target: on null it logs the public call's name and returns false,
// and the caller then returns an empty handle without adding a node.
bool Check(const void* p, const char* call) {
    if (p) return true;
    Debug::LogError(std::string("Tweens.") + call + ": no target given; nothing tweens.");
    return false;
}

enum class Axis { All, X, Y };

// Shared by the six move calls. `local` picks the space for both reading and writing, and `axis`
// narrows both the write and the resolved range to one coordinate. The transform must sit on a
// GameObject, since its ID is stored for Kill.
Tween MoveImpl(Transform* t, Vector3 end, float duration, bool snapping, bool local, Axis axis,
               const char* call) {
    if (!Check(t, call)) return {};
    Ref<Transform> r(t);
    std::function<Vector3()> get = [r, local] { return local ? r->localPosition() : r->position(); };
    std::function<void(Vector3)> set = [r, local, axis](Vector3 v) {
        // Read again on every write, not once at the start, so a MoveX and a MoveY on the same
        // transform can run side by side: each one writes back the other's latest value.
        Vector3 now = local ? r->localPosition() : r->position();
        // An axis move leaves the other axes to whoever else moves them.
        if (axis == Axis::X) v = {v.x, now.y, now.z};
        if (axis == Axis::Y) v = {now.x, v.y, now.z};
        local ? r->SetLocalPosition(v) : r->SetPosition(v);
    };
    Tween tw = MakeProperty<Vector3>(get, set, end, duration, t, t->gameObject(), snapping);
    // The node already belongs to the engine, so it has to be looked up by serial to get its own
    // resolve. This must happen before the tween starts, because resolve is what sets the start
    // and end from the value found at that time.
    if (axis != Axis::All) {
        // Only the moved axis takes part: relative and From() values of the others are ignored too.
        if (auto* node = dynamic_cast<PropertyNode<Vector3>*>(TweenEngine::Current().Find(tw.serial())))
            node->resolve = [axis, end](PropertyNode<Vector3>& n, Vector3 found) {
                // `end` holds the requested number in the moved axis and zero in the others, so
                // only the moved one is read.
                float goal = axis == Axis::X ? end.x : end.y;
                float at = axis == Axis::X ? found.x : found.y;
                float fromValue = axis == Axis::X ? n.fromValue.x : n.fromValue.y;
                // With x found at 2 and an end of 5, a relative move aims at 7 and a plain one at
                // 5.
                if (n.relative) goal += at;
                float a = at, b = goal;
                using Mode = PropertyNode<Vector3>::FromMode;
                // From the current value means playing backwards: the relative example above
                // starts at 7 and ends at 2, where the object stood.
                if (n.from == Mode::Current) a = goal, b = at;
                // An explicit start of 1 gives 3 to 7 when relative (both are offsets from the
                // found 2) and 1 to 5 when not.
                if (n.from == Mode::Value) a = n.relative ? at + fromValue : fromValue, b = goal;
                // The other axes get the found value at both ends, so they stay constant across
                // the range; the setter then swaps in their live values.
                n.start = axis == Axis::X ? Vector3{a, found.y, found.z} : Vector3{found.x, a, found.z};
                n.end = axis == Axis::X ? Vector3{b, found.y, found.z} : Vector3{found.x, b, found.z};
            };
    }
    return tw;
}

// Tweens Euler angles as a plain Vector3, in local or world space. The work is in the resolve
// hook, which chooses start and end so that blending the numbers turns the right way.
Tween RotateImpl(Transform* t, Vector3 end, float duration, bool local, const char* call) {
    if (!Check(t, call)) return {};
    Ref<Transform> r(t);
    std::function<Vector3()> get = [r, local] { return local ? r->localEulerAngles() : r->eulerAngles(); };
    std::function<void(Vector3)> set = [r, local](Vector3 v) {
        local ? r->SetLocalEulerAngles(v) : r->SetEulerAngles(v);
    };
    Tween tw = MakeProperty<Vector3>(get, set, end, duration, t, t->gameObject());
    if (auto* node = dynamic_cast<PropertyNode<Vector3>*>(TweenEngine::Current().Find(tw.serial())))
        node->resolve = [end](PropertyNode<Vector3>& n, Vector3 found) {
            using Mode = PropertyNode<Vector3>::FromMode;
            // A relative turn keeps the full amount: found at 350 with an end of 30 it runs from
            // 350 to 380, and an end of 720 makes two whole turns.
            Vector3 goal = n.relative ? found + end : end;
            // For an absolute turn it is the start that gets adjusted, not the goal, so the tween
            // finishes on exactly the angles asked for. From 350 to 10 the short way is 20 degrees
            // forward, not 340 back.
            Vector3 a = n.relative ? found : NearestAngles(found, goal);
            // Swapped after the nearest-angle step, so a reversed turn also goes the short way.
            if (n.from == Mode::Current) std::swap(a, goal);
            // A start value given by the caller is used as it is, without the nearest-angle step;
            // when relative it is an offset from the found angles.
            if (n.from == Mode::Value) a = n.relative ? found + n.fromValue : n.fromValue;
            n.start = a;
            n.end = goal;
        };
    return tw;
}

// Shared by the shakes and punches. `rotation` is tested before `scale`, and with both false the
// local position is driven. The node is complete before it is added, so unlike the moves it needs
// no lookup afterwards.
Tween OffsetImpl(Transform* t, float duration, bool rotation, bool scale, bool snapping,
                 std::function<std::vector<Vector3>()> keys, const char* call) {
    if (!Check(t, call)) return {};
    Ref<Transform> r(t);
    auto node = std::make_unique<OffsetNode>();
    if (rotation) {
        node->get = [r] { return r->localEulerAngles(); };
        node->set = [r](Vector3 v) { r->SetLocalEulerAngles(v); };
    } else if (scale) {
        node->get = [r] { return r->localScale(); };
        node->set = [r](Vector3 v) { r->SetLocalScale(v); };
    } else {
        node->get = [r] { return r->localPosition(); };
        node->set = [r](Vector3 v) { r->SetLocalPosition(v); };
    }
    // Stored, not called: the keys are made when the node asks for them.
    node->makeKeys = std::move(keys);
    node->snapping = snapping;
    node->duration = duration > 0 ? duration : 0;
    // The keys already carry the shape of the motion (the fade of a shake, the shrinking swings of
    // a punch), so they are played at an even pace.
    node->ease = Ease::Linear;
    node->target = t->GetInstanceID();
    node->object = t->gameObject()->GetInstanceID();
    return Tween(TweenEngine::Current().Add(std::move(node)));
}

}  // namespace

// ---- generic values
// ------------------------------------------------------------------------------------------

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    // Without a target or object, Kill(target) and IsTweening cannot match this tween until
    // SetTarget names one; KillAll still reaches it.
    return MakeProperty<float>(std::move(get), std::move(set), end, duration, nullptr, nullptr);
}
Tween Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                 float duration) {
    return MakeProperty<Vector2>(std::move(get), std::move(set), end, duration, nullptr, nullptr);
}
Tween Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                 float duration) {
    return MakeProperty<Vector3>(std::move(get), std::move(set), end, duration, nullptr, nullptr);
}
Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return MakeProperty<Color>(std::move(get), std::move(set), end, duration, nullptr, nullptr);
}

// ---- transforms
// ----------------------------------------------------------------------------------------------

Tween Tweens::Move(Transform* t, Vector3 end, float duration, bool snapping) {
    return MoveImpl(t, end, duration, snapping, false, Axis::All, "Move");
}
Tween Tweens::MoveX(Transform* t, float end, float duration, bool snapping) {
    // The zeros are placeholders: the setter for Axis::X takes y and z from the transform, so they
    // are not written.
    return MoveImpl(t, {end, 0, 0}, duration, snapping, false, Axis::X, "MoveX");
}
Tween Tweens::MoveY(Transform* t, float end, float duration, bool snapping) {
    return MoveImpl(t, {0, end, 0}, duration, snapping, false, Axis::Y, "MoveY");
}
Tween Tweens::LocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
    return MoveImpl(t, end, duration, snapping, true, Axis::All, "LocalMove");
}
Tween Tweens::LocalMoveX(Transform* t, float end, float duration, bool snapping) {
    return MoveImpl(t, {end, 0, 0}, duration, snapping, true, Axis::X, "LocalMoveX");
}
Tween Tweens::LocalMoveY(Transform* t, float end, float duration, bool snapping) {
    return MoveImpl(t, {0, end, 0}, duration, snapping, true, Axis::Y, "LocalMoveY");
}

Tween Tweens::Scale(Transform* t, Vector3 end, float duration) {
    // Checked here because the arguments below already call t->gameObject().
    if (!Check(t, "Scale")) return {};
    Ref<Transform> r(t);
    return MakeProperty<Vector3>([r] { return r->localScale(); }, [r](Vector3 v) { r->SetLocalScale(v); },
                                 end, duration, t, t->gameObject());
}
Tween Tweens::Scale(Transform* t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}

Tween Tweens::Rotate(Transform* t, Vector3 end, float duration) {
    return RotateImpl(t, end, duration, false, "Rotate");
}
Tween Tweens::LocalRotate(Transform* t, Vector3 end, float duration) {
    return RotateImpl(t, end, duration, true, "LocalRotate");
}

// ---- components reached by field name
// ------------------------------------------------------------------------

Tween Tweens::Fade(Component* target, float end, float duration) {
    if (!Check(target, "Fade")) return {};
    ReflectedField field = ReflectedField::Alpha(target);
    // Tested before a tween is made, so a component without a usable field costs one log line
    // instead of a tween that does nothing.
    if (!field.IsValid()) {
        // A component whose class is not registered has no type info, hence the fallback name in
        // the message.
        const TypeInfo* type = TypeRegistry::OfObject(*target);
        Debug::LogError("Tweens.Fade: " + (type ? type->name : std::string("the component")) +
                        " has no \"alpha\" or \"color\" field registered; nothing fades.");
        return {};
    }
    // The closures hold their own copies of `field`, which outlive this call.
    return MakeProperty<float>([field] { return field.GetAlpha(); }, [field](float a) { field.SetAlpha(a); },
                               end, duration, target, target->gameObject());
}

Tween Tweens::ColorTo(Component* target, Color end, float duration) {
    if (!Check(target, "ColorTo")) return {};
    ReflectedField field = ReflectedField::On(target, "color", FieldKind::Color);
    if (!field.IsValid()) {
        const TypeInfo* type = TypeRegistry::OfObject(*target);
        Debug::LogError("Tweens.ColorTo: " + (type ? type->name : std::string("the component")) +
                        " has no \"color\" field registered; nothing changes colour.");
        return {};
    }
    return MakeProperty<Color>(
        [field] {
            // The pointer is asked for on each read and write instead of being kept. When it comes
            // back null, the read gives a default Color and the write is skipped.
            Color* c = field.Get<Color>();
            return c ? *c : Color{};
        },
        [field](Color v) {
            if (Color* c = field.Get<Color>()) *c = v;
        },
        end, duration, target, target->gameObject());
}

// ---- shakes and punches
// --------------------------------------------------------------------------------------

Tween Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    // `[=]` copies the arguments, because the keys are built after this call has returned.
    return OffsetImpl(
        t, duration, false, false, snapping,
        [=] { return ShakeKeys(duration, strength, vibrato, randomness, fadeOut); }, "ShakePosition");
}

Tween Tweens::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return OffsetImpl(
        t, duration, true, false, false,
        [=] { return ShakeKeys(duration, strength, vibrato, randomness, fadeOut); }, "ShakeRotation");
}

Tween Tweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    // PunchKeys takes no duration: it only gives the shape, which the node spreads over its own
    // duration.
    return OffsetImpl(
        t, duration, false, false, false, [=] { return PunchKeys(punch, vibrato, elasticity); },
        "PunchPosition");
}

Tween Tweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return OffsetImpl(
        t, duration, false, true, false, [=] { return PunchKeys(punch, vibrato, elasticity); }, "PunchScale");
}

// ---- sequences
// -----------------------------------------------------------------------------------------------

TweenSequence Tweens::Sequence() {
    // The sequence joins the engine while still empty; the returned handle is what the caller
    // fills it through.
    return TweenSequence(TweenEngine::Current().Add(std::make_unique<SequenceNode>()));
}

// ---- control
// -------------------------------------------------------------------------------------------------

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    ObjectId id = target->GetInstanceID();
    // Matching either ID gives two scopes. A tween from Move(t) has t as target and its GameObject
    // as object, so killing the GameObject ends the tweens made on its transform and other
    // components, while killing t leaves a Fade on a sibling component running.
    return TweenEngine::Current().KillWhere([id](const Node& n) { return n.target == id || n.object == id; },
                                            complete);
}

int Tweens::Kill(const std::string& id, bool complete) {
    // `id` is captured by reference, which is enough as long as KillWhere uses the predicate only
    // during the call.
    return TweenEngine::Current().KillWhere([&id](const Node& n) { return n.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenEngine::Current().KillWhere([](const Node&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object* target) {
    if (!target) return false;
    ObjectId id = target->GetInstanceID();
    bool found = false;
    // ForEach gets no signal to stop early, so `found` is carried along and stays true after the
    // first match.
    TweenEngine::Current().ForEach([&](Node& n) { found = found || n.target == id || n.object == id; });
    return found;
}

int Tweens::Count() {
    return TweenEngine::Current().Count();
}

}  // namespace engine
