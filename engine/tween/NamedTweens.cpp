/*
 * Turns a definition struct into a node of the tween engine. Each starting method checks its
 * object, builds a node whose closures read and write the animated value, and passes it to Launch,
 * which applies the shared settings, makes closures from the method names, stops the running node
 * of the same kind on that object and adds the new one. Stop and Count find these nodes again by
 * kind and object id. No state is kept here: it all lives in the nodes and their closures.
 */
#include "engine/tween/NamedTweens.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

using namespace tween_detail;

namespace {

constexpr int kShakesPerSecond = 30;

/// Calls `method` on every component of `target` whose type has it; false when none has.
bool CallByName(GameObject* target, const std::string& method, const Value& arg) {
    // Handles are collected first because a called method may add or destroy components; the
    // second loop then skips those that have gone instead of following a stale pointer or index.
    std::vector<Ref<Component>> components;
    for (size_t i = 0; i < target->ComponentCount(); ++i) components.emplace_back(target->ComponentAt(i));
    bool found = false;
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        const TypeInfo* type = TypeRegistry::OfObject(*c);
        const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
        if (!m) continue;
        // Set before the call, so the result says whether a component has the method, not whether
        // the method succeeded.
        found = true;
        World::Guard("tween call", target->name + "." + method, [&] {
            auto task = m->call(c, arg);
            // A method may hand back a coroutine. It is started on the behaviour itself and only
            // while the object is active; in other cases the task is dropped without being started
            // here.
            if (task && c->IsBehaviour() && target->activeInHierarchy())
                static_cast<Behaviour*>(c)->StartCoroutine(std::move(*task), method);
        });
    }
    return found;
}

/// A call by name for a tween; `argument` gives the value passed (the parameter table by default).
std::function<void()> MakeCall(const std::string& method, const Ref<GameObject>& target, Ref<GameObject> self,
                               const Params& params, std::string label,
                               std::function<Value()> argument = {}) {
    // No method name gives an empty function, so the node simply has no call for that event.
    if (method.empty()) return {};
    // Chosen once, at launch: a target that is absent or already gone is replaced by the tweened
    // object, but one that goes away later is not.
    Ref<GameObject> receiver = target.IsValid() ? target : self;
    // Shared through a pointer because a std::function may be copied, and all copies must agree
    // that the error has been logged.
    auto warned = std::make_shared<bool>(false);
    Value table(params);
    // Captures by value, since the closure outlives the definition struct and the strings passed
    // in by reference.
    return [=] {
        GameObject* go = receiver.Get();
        if (!go) return;  // the receiver went away: the call lapses quietly
        // With `argument` set, the value is fetched anew at each call; otherwise the same table is
        // passed each time.
        if (!CallByName(go, method, argument ? argument() : table) && !*warned) {
            *warned = true;
            Debug::LogError(label + ": no component of '" + go->name + "' has the method '" + method + "'.");
        }
    };
}

Vector3 PositionOf(const Ref<Transform>& r, bool local) {
    return local ? r->localPosition() : r->position();
}
void SetPositionOf(const Ref<Transform>& r, bool local, Vector3 v) {
    local ? r->SetLocalPosition(v) : r->SetPosition(v);
}

/// Applies the shared settings of `def`, replaces a running tween of the same kind and adds the node.
Tween Launch(std::unique_ptr<Node> node, GameObject* object, const TweenDef& def, NamedKind kind,
             std::function<Value()> updateArgument = {}) {
    // Negative and NaN times become 0, and so do such delays.
    node->duration = def.time > 0 ? def.time : 0;
    node->delay = def.delay > 0 ? def.delay : 0;
    // Shakes keep the linear ease that Shake gave them, whatever the definition says.
    if (kind != NamedKind::ShakePosition && kind != NamedKind::ShakeRotation) node->ease = def.ease;
    // -1 means without end, so both looping kinds run until something stops them.
    node->loops = def.loopType == NamedLoop::None ? 1 : -1;
    node->loopType = def.loopType == NamedLoop::PingPong ? LoopType::Yoyo : LoopType::Restart;
    node->unscaled = def.ignoreTimeScale;
    node->name = def.name;
    node->kind = kind;
    node->target = object->GetInstanceID();
    // The searches in this file compare `object`, not `target`: SetTarget on the returned handle
    // can change `target` without hiding the tween from Stop, Count or the replacement below.
    node->object = object->GetInstanceID();
    Ref<GameObject> self(object);
    std::string label =
        "Tween" + (def.name.empty() ? std::string() : " '" + def.name + "'") + " on '" + object->name + "'";
    node->onStart = MakeCall(def.onStart, def.onStartTarget, self, def.onStartParams, label);
    node->onUpdate = MakeCall(def.onUpdate, def.onUpdateTarget, self, def.onUpdateParams, label,
                              std::move(updateArgument));
    node->onComplete = MakeCall(def.onComplete, def.onCompleteTarget, self, def.onCompleteParams, label);

    TweenEngine& engine = TweenEngine::Current();
    ObjectId id = object->GetInstanceID();
    // Must run before Add: the new node has the same kind and object and would otherwise be killed
    // too. False stops the old tween without completing it.
    engine.KillWhere([id, kind](const Node& n) { return n.kind == kind && n.object == id; }, false);
    return Tween(engine.Add(std::move(node)));
}

// Logs the mistake under the caller's name; the caller then returns an empty handle instead of
// starting anything.
bool Check(GameObject* object, const char* call) {
    if (object) return true;
    Debug::LogError(std::string("NamedTweens.") + call + ": no object given; nothing tweens.");
    return false;
}

// Builds the node for both shakes, which differ only in the local value they read and write.
// `isLocal` is not consulted.
std::unique_ptr<Node> Shake(GameObject* object, const TweenDef& def, bool rotation) {
    Ref<Transform> r(object->transform());
    auto node = std::make_unique<OffsetNode>();
    if (rotation) {
        node->get = [r] { return r->localEulerAngles(); };
        node->set = [r](Vector3 v) { r->SetLocalEulerAngles(v); };
    } else {
        node->get = [r] { return r->localPosition(); };
        node->set = [r](Vector3 v) { r->SetLocalPosition(v); };
    }
    // Copied out because the key-making closure is kept in the node and must not refer to the
    // definition.
    float time = def.time;
    Vector3 amount = def.amount;
    node->makeKeys = [time, amount] { return ShakeKeys(time, amount, kShakesPerSecond, 90, true); };
    node->ease = Ease::Linear;
    return node;
}

}  // namespace

Tween NamedTweens::MoveTo(GameObject* object, const TweenDef& def) {
    if (!Check(object, "MoveTo")) return {};
    Ref<Transform> r(object->transform());
    bool local = def.isLocal;
    // A path and a straight move both launch as kind Move, as does MoveBy, so any of the three
    // replaces another on the same object.
    if (!def.path.empty()) {
        auto node = std::make_unique<PathNode>();
        node->get = [r, local] { return PositionOf(r, local); };
        node->set = [r, local](Vector3 v) { SetPositionOf(r, local, v); };
        node->points = def.path;
        return Launch(std::move(node), object, def, NamedKind::Move);
    }
    auto node = std::make_unique<PropertyNode<Vector3>>();
    node->get = [r, local] { return PositionOf(r, local); };
    node->set = [r, local](Vector3 v) { SetPositionOf(r, local, v); };
    node->end = def.position;
    return Launch(std::move(node), object, def, NamedKind::Move);
}

Tween NamedTweens::MoveBy(GameObject* object, const TweenDef& def) {
    if (!Check(object, "MoveBy")) return {};
    Ref<Transform> r(object->transform());
    bool local = def.isLocal;
    auto node = std::make_unique<PropertyNode<Vector3>>();
    node->get = [r, local] { return PositionOf(r, local); };
    node->set = [r, local](Vector3 v) { SetPositionOf(r, local, v); };
    node->end = def.amount;
    // Makes `end` an offset instead of a goal: an amount of (2, 0, 0) takes an object from (5, 1,
    // 0) to (7, 1, 0).
    node->relative = true;
    return Launch(std::move(node), object, def, NamedKind::Move);
}

// Works on the local scale whatever `isLocal` says.
Tween NamedTweens::ScaleTo(GameObject* object, const TweenDef& def) {
    if (!Check(object, "ScaleTo")) return {};
    Ref<Transform> r(object->transform());
    auto node = std::make_unique<PropertyNode<Vector3>>();
    node->get = [r] { return r->localScale(); };
    node->set = [r](Vector3 v) { r->SetLocalScale(v); };
    node->end = def.scale;
    return Launch(std::move(node), object, def, NamedKind::Scale);
}

Tween NamedTweens::RotateTo(GameObject* object, const TweenDef& def) {
    if (!Check(object, "RotateTo")) return {};
    Ref<Transform> r(object->transform());
    bool local = def.isLocal;
    auto node = std::make_unique<PropertyNode<Vector3>>();
    node->get = [r, local] { return local ? r->localEulerAngles() : r->eulerAngles(); };
    node->set = [r, local](Vector3 v) { local ? r->SetLocalEulerAngles(v) : r->SetEulerAngles(v); };
    node->end = def.rotation;
    // Adjusts the start and leaves the end alone, so the object finishes on the exact angles asked
    // for. From 350 to 10 degrees the start becomes -10, a turn of 20 degrees instead of 340.
    node->resolve = [](PropertyNode<Vector3>& n, Vector3 found) { n.start = NearestAngles(found, n.end); };
    return Launch(std::move(node), object, def, NamedKind::Rotate);
}

Tween NamedTweens::ShakePosition(GameObject* object, const TweenDef& def) {
    if (!Check(object, "ShakePosition")) return {};
    return Launch(Shake(object, def, false), object, def, NamedKind::ShakePosition);
}

Tween NamedTweens::ShakeRotation(GameObject* object, const TweenDef& def) {
    if (!Check(object, "ShakeRotation")) return {};
    return Launch(Shake(object, def, true), object, def, NamedKind::ShakeRotation);
}

Tween NamedTweens::ValueTo(GameObject* object, const TweenDef& def) {
    if (!Check(object, "ValueTo")) return {};
    // The one float shared by the node's setter, which writes it, and the update call, which reads
    // it. Shared ownership keeps it alive as long as either closure exists.
    auto current = std::make_shared<float>(def.from);
    auto node = std::make_unique<PropertyNode<float>>();
    float from = def.from;
    node->get = [from] { return from; };
    node->set = [current](float v) { *current = v; };
    node->end = def.to;
    // Replaces the table for the update call only: `onUpdateParams` goes unused here, while the
    // start and completion calls still get theirs. From 0 to 10 with a linear ease, the halfway
    // update receives 5.
    return Launch(std::move(node), object, def, NamedKind::Value, [current] { return Value(*current); });
}

// The name must match exactly, so an empty one stops only the unnamed tweens. Tweens made by other
// means have kind None and are left alone.
int NamedTweens::Stop(GameObject* object, const std::string& name) {
    if (!object) return 0;
    ObjectId id = object->GetInstanceID();
    return TweenEngine::Current().KillWhere(
        [&](const Node& n) { return n.kind != NamedKind::None && n.object == id && n.name == name; }, false);
}

int NamedTweens::Stop(GameObject* object) {
    if (!object) return 0;
    ObjectId id = object->GetInstanceID();
    return TweenEngine::Current().KillWhere(
        [&](const Node& n) { return n.kind != NamedKind::None && n.object == id; }, false);
}

// Unlike in Stop, an empty name here counts the named tweens of every name.
int NamedTweens::Count(GameObject* object, const std::string& name) {
    if (!object) return 0;
    ObjectId id = object->GetInstanceID();
    int count = 0;
    TweenEngine::Current().ForEach([&](Node& n) {
        if (n.kind != NamedKind::None && n.object == id && (name.empty() || n.name == name)) ++count;
    });
    return count;
}

}  // namespace engine
