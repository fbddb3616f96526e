/*
 * Keeps the game objects alive and runs the frame they live in. NewObject stores an object and
 * links it under a parent or among the roots; behaviours attached to it get Awake and OnEnable,
 * then a place in the sorted step lists that Step walks. Destroys are queued by id and carried out
 * near the end of the frame, and a requested scene load comes after them. User callbacks go
 * through guards that log what they throw, so one failure does not end the frame. Because
 * callbacks can destroy objects, ids and Refs are often held in place of pointers.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
World* g_current = nullptr;
std::unique_ptr<World> g_default;
// Slack for comparing summed times: a due time reached by adding many deltas can come out a hair
// short, and without this it would slip to the next frame.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

// ---- creation and ownership ----------------------------------------------------------------------------------

World::World(Clocks::Settings clockSettings) : clocks_(clockSettings) {
    // Worlds nest: the newest is current and remembers the one before it, which the destructor
    // puts back. They have to be destroyed in the reverse order of their creation.
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Quit comes first because its callbacks may still need the scheduler, the systems and this
    // world as the current one.
    Quit();
    scheduler_.Clear();
    systems_.clear();
    if (g_current == this) g_current = previous_;
}

World& World::Current() {
    if (!g_current) {
        g_default = std::make_unique<World>();
        g_current = g_default.get();
    }
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

namespace {
/// World::Guard for the frame's own per-behaviour calls, without wrapping each call in a std::function.
template <class Fn>
void GuardStep(const char* what, Behaviour* b, Fn&& fn) {
    // The text is put together only after something is thrown, so the usual call builds no string.
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(std::string("Exception in ") + what + " of " + b->name(), e);
    } catch (...) {
        Debug::LogException(std::string("Exception in ") + what + " of " + b->name() + ": unknown");
    }
}
}  // namespace

// What the callback throws ends here as a log entry, and the caller carries on with its next step.
// Flags the caller set before the call stay set, so a failed Awake still counts as done.
void World::Guard(const char* what, const std::string& who, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(std::string("Exception in ") + what + " of " + who, e);
    } catch (...) {
        Debug::LogException(std::string("Exception in ") + what + " of " + who + ": unknown");
    }
}

// The object is owned by owned_ and its transform by the object, as the first component;
// transform_ is a bare pointer to it. A caller can pass in its own transform, and otherwise a
// plain one is made. Under an inactive parent the object starts inactive, so behaviours attached
// to it wait for their Awake.
GameObject* World::NewObject(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->name = name;
    owned_.push_back(std::move(go));
    if (!transform) transform = std::make_unique<Transform>();
    raw->transform_ = transform.get();
    raw->transform_->gameObject_ = raw;
    raw->components_.push_back(std::move(transform));
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    } else {
        roots_.push_back(raw);
        raw->activeInHierarchy_ = true;
    }
    return raw;
}

// Adding a root twice keeps its old position.
void World::AddRoot(GameObject* go) {
    if (std::find(roots_.begin(), roots_.end(), go) == roots_.end()) roots_.push_back(go);
}

void World::RemoveRoot(GameObject* go) {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it != roots_.end()) roots_.erase(it);
    go->persistent_ = false;
}

void World::SetRootIndex(GameObject* go, int index) {
    RemoveRoot(go);
    // Clamped after the removal, when the count no longer includes `go`: of three roots two are
    // left, so index 5 becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, go);
}

// The flag is read for roots only, when a scene is cleared, so it belongs on the top object of a
// tree.
void World::MarkPersistent(GameObject* root) { root->persistent_ = true; }

// A counter, so these scopes can nest. While it is above zero, new behaviours are recorded but not
// awakened, and AwakeTree has to be called on them afterwards. Both ends look up Current(), so the
// same world must be current at both.
World::DeferAwake::DeferAwake() { ++Current().deferAwake_; }
World::DeferAwake::~DeferAwake() { --Current().deferAwake_; }

void World::OnComponentAttached(Component* c) {
    auto* b = c->IsBehaviour() ? static_cast<Behaviour*>(c) : nullptr;
    if (!b) return;
    // Orders only grow and are not reused. The step lists sort by them, which makes creation order
    // the calling order.
    b->order_ = nextBehaviourOrder_++;
    behaviours_.push_back(b->GetInstanceID());
    // A behaviour that is put off here already has its order and id; AwakeObject gives it Awake
    // later, when its object is awakened or becomes active.
    if (deferAwake_ > 0 || !c->gameObject()->activeInHierarchy()) return;
    // Copied, because Awake may destroy the object and its name with it.
    std::string who = c->gameObject()->name;
    Ref<Behaviour> alive(b);
    // The flag goes up before the call, so an Awake that switches its own object off and on does
    // not lead to a second Awake.
    Guard("Awake", who, [&] { b->awakened_ = true; b->Awake(); });
    if (!alive) return;  // Awake destroyed its own object at once
    // Awake may have disabled the behaviour, or toggled it and so had OnEnable called already.
    // enableCalled_ pairs each OnEnable with one OnDisable.
    if (b->enabled_ && !b->enableCalled_ && b->gameObject()->activeInHierarchy()) {
        b->enableCalled_ = true;
        Guard("OnEnable", who, [&] { b->OnEnable(); });
    }
    Track(b);  // awakened: it may start
}

// Serves both the first awakening and every later activation: a behaviour that is already awakened
// skips Awake and gets only OnEnable.
void World::AwakeObject(GameObject* go) {
    // Snapshot: Awake may add components, which are then handled by OnComponentAttached.
    Ref<GameObject> keep(go);
    size_t n = go->components_.size();
    // The live size is tested as well, since a callback may remove components and shorten the
    // list.
    for (size_t i = 0; i < n && i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c);
        if (!b->awakened_) Guard("Awake", go->name, [&] { b->awakened_ = true; b->Awake(); });
        if (!keep) return;                    // Awake destroyed its own object at once
        if (!go->activeInHierarchy_) return;  // Awake deactivated its own object
        if (b->enabled_ && !b->enableCalled_) {
            b->enableCalled_ = true;
            Guard("OnEnable", go->name, [&] { b->OnEnable(); });
        }
        Track(b);  // awakened, or its object became active: it may start or take its steps again
    }
}

// Goes top down, so a parent is handled before its children. An inactive object ends the walk for
// its whole subtree, which ApplyActive awakens once it is switched on.
void World::AwakeTree(GameObject* root) {
    if (!root || !root->activeInHierarchy_) return;
    Ref<GameObject> keep(root);
    AwakeObject(root);
    if (!keep || !root->activeInHierarchy_) return;
    std::vector<Transform*> children = root->transform_->children();
    for (Transform* child : children) {
        Ref<Transform> alive(child);
        if (alive) AwakeTree(child->gameObject());
    }
}

void World::EnableObject(GameObject* go) { AwakeObject(go); }

// OnDisable goes only to behaviours that had OnEnable, while tasks are stopped for the disabled
// ones too. The step lists are left alone: RunList drops an entry when it next reaches it and
// finds the object inactive.
void World::DisableObject(GameObject* go) {
    for (auto& c : go->components_) {
        if (!c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            Guard("OnDisable", go->name, [&] { b->OnDisable(); });
        }
        scheduler_.StopAll(b);
    }
}

void World::ApplyActive(GameObject* go, bool active) {
    // An unchanged state ends the walk here, as the objects below already agree with it. This also
    // covers a child whose own flag is off: when its parent goes on, it is asked for false,
    // already has false, and stays as it is.
    if (go->activeInHierarchy_ == active) return;
    // Written before the callbacks, so they see the new state. A callback may also switch the
    // object back, which is why the children below follow the stored flag and not `active`.
    go->activeInHierarchy_ = active;
    Ref<GameObject> keep(go);
    if (active) {
        EnableObject(go);
    } else {
        DisableObject(go);
    }
    if (!keep) return;
    std::vector<Transform*> children = go->transform_->children();
    for (Transform* child : children) {
        Ref<Transform> alive(child);
        // Only children whose own flag is on follow their parent.
        if (alive && child->parent() == go->transform_)
            ApplyActive(child->gameObject(), go->activeInHierarchy_ && child->gameObject()->activeSelf_);
    }
}

void World::OnActiveSelfChanged(GameObject* go, bool wasActiveInHierarchy) {
    Transform* parent = go->transform_->parent();
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : true;
    bool now = go->activeSelf_ && parentActive;
    // The old state is put back because ApplyActive compares against it. If activeSelf_ was just
    // turned on under an active parent, `now` is true and the stored flag false, so the callbacks
    // run; with the new value already stored it would return at once.
    go->activeInHierarchy_ = wasActiveInHierarchy;
    ApplyActive(go, now);
}

// A move can change the state just as the object's own flag can, through the parent. The new
// parent must already be linked, since it is read from the transform.
void World::OnHierarchyChanged(GameObject* go, bool wasActiveInHierarchy) {
    OnActiveSelfChanged(go, wasActiveInHierarchy);
}

void World::OnBehaviourEnabledChanged(Behaviour* b) {
    // While it was disabled, RunList may have dropped the behaviour from its lists, so enabling
    // has to list it again. Disabling needs no such step, as the next walk drops the entry.
    if (b->enabled_) Track(b);
    if (!b->awakened_ || !b->gameObject()->activeInHierarchy()) return;
    if (b->enabled_ && !b->enableCalled_) {
        b->enableCalled_ = true;
        Guard("OnEnable", b->name(), [&] { b->OnEnable(); });
    } else if (!b->enabled_ && b->enableCalled_) {
        b->enableCalled_ = false;
        Guard("OnDisable", b->name(), [&] { b->OnDisable(); });
    }
}

// ---- destroy -------------------------------------------------------------------------------------------------

void World::RequestDestroy(Object* object, float delay) {
    if (!object) return;
    // Due in game time, so a time scale of 0 holds the destroy back. At game time 10 a delay of
    // 2.5 gives 12.5; a negative delay counts as none.
    double due = gameTime_ + (delay > 0 ? delay : 0);
    if (delay <= 0) object->destroying_ = true;
    // Queued by id: if the object is gone before its turn, the id resolves to null and DestroyNow
    // ignores it.
    destroyQueue_.push_back({object->GetInstanceID(), due});
}

void World::CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    for (Transform* child : go->transform_->children()) CollectTree(child->gameObject(), out);
    out.push_back(go);  // children before their parent
}

void World::DestroyTree(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // Ids and not pointers, because a callback may destroy part of this tree; such an entry then
    // resolves to null and is skipped in the later passes.
    std::vector<ObjectId> ids;
    for (GameObject* go : tree) {
        go->destroying_ = true;
        ids.push_back(go->GetInstanceID());
    }
    // Callbacks for the whole tree first, so OnDestroy can still reach its children and parent.
    for (ObjectId id : ids) {
        auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(id));
        if (!go) continue;
        size_t n = go->components_.size();
        for (size_t i = 0; i < n && i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (!c->IsBehaviour()) continue;
            auto* b = static_cast<Behaviour*>(c);
            if (b->enableCalled_) {
                b->enableCalled_ = false;
                Guard("OnDisable", go->name, [&] { b->OnDisable(); });
            }
            scheduler_.StopAll(b);
        }
    }
    for (ObjectId id : ids) {
        auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(id));
        if (!go) continue;
        size_t n = go->components_.size();
        for (size_t i = 0; i < n && i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (!c->IsBehaviour()) continue;
            auto* b = static_cast<Behaviour*>(c);
            CancelInvokes(b, nullptr);
            if (b->awakened_) Guard("OnDestroy", go->name, [&] { b->OnDestroy(); });
            scheduler_.StopAll(b);  // OnDestroy may have started one
            // Counts toward the share of dead entries at which CompactBehaviours sweeps
            // behaviours_.
            ++destroyedBehaviours_;
        }
    }
    destroyedSinceCompact_ = true;
    // Free the tree, children first; each leaves its parent's list before it goes.
    for (ObjectId id : ids) {
        auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(id));
        if (go) Forget(go);
    }
}

void World::Forget(GameObject* go) {
    // Children are freed before their parent (tree order), so by now none is left under `go`.
    Transform* t = go->transform_;
    if (t->parent_) {
        auto& siblings = t->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
        t->parent_ = nullptr;
    } else {
        RemoveRoot(go);
    }
    for (Transform* child : t->children_) child->parent_ = nullptr;  // only if one escaped the tree walk
    t->children_.clear();
    auto it = std::find_if(owned_.begin(), owned_.end(), [go](auto& p) { return p.get() == go; });
    if (it == owned_.end()) return;
    // Taken out before the last entry fills its slot, so owned_ is whole again when the
    // destructors run at holder.reset(). Filling the slot from the end avoids shifting the list
    // but gives up its order.
    std::unique_ptr<GameObject> holder = std::move(*it);
    *it = std::move(owned_.back());
    owned_.pop_back();
    holder.reset();
}

void World::DestroyComponent(Component* c) {
    GameObject* go = c->gameObject();
    // The transform is used without a null check throughout, so it can only go together with its
    // object.
    if (c == go->transform_) {
        Debug::LogError("Can't destroy Transform component of '" + go->name + "'; destroy the object instead.");
        return;
    }
    if (c->IsBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            Guard("OnDisable", go->name, [&] { b->OnDisable(); });
        }
        scheduler_.StopAll(b);
        CancelInvokes(b, nullptr);
        if (b->awakened_) Guard("OnDestroy", go->name, [&] { b->OnDestroy(); });
        scheduler_.StopAll(b);
        ++destroyedBehaviours_;
        destroyedSinceCompact_ = true;
    }
    auto& list = go->components_;
    // Searched for only now, as the callbacks above may have added or removed components. Erasing
    // the entry frees the component.
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// Null is accepted because the flush passes whatever an id resolves to. Objects that are neither a
// GameObject nor a Component are left alone.
void World::DestroyNow(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyTree(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponent(c);
    }
}

void World::FlushDestroys() {
    // Entries added by OnDestroy calls are handled in the same flush when they are due.
    for (size_t guard = 0; guard < 64 && !destroyQueue_.empty(); ++guard) {
        // The cap of 64 rounds ends a chain in which each OnDestroy requests another destroy; what
        // is left stays queued for the next flush.
        std::vector<PendingDestroy> due, later;
        for (auto& d : destroyQueue_) (gameTime_ + kTimeEpsilon >= d.due ? due : later).push_back(d);
        // The queue is replaced before any object is destroyed, so requests made by callbacks land
        // in it and not in the list being walked.
        destroyQueue_ = std::move(later);
        if (due.empty()) break;
        for (auto& d : due) DestroyNow(ObjectRegistry::Resolve(d.id));
    }
    // Most frames destroy nothing; then there is nothing to compact.
    if (destroyedSinceCompact_) CompactBehaviours();
}

void World::CompactBehaviours() {
    destroyedSinceCompact_ = false;
    // behaviours_ only serves the application events, which skip dead entries: it is swept once a good
    // part of it has died, not at every destroy. The step lists drop their dead entries as they run.
    if (destroyedBehaviours_ * 4 >= behaviours_.size()) {
        // Reached once a quarter of the list has died: with 100 entries, 24 deaths give 96 and
        // leave it alone, while 25 give 100 and sweep it.
        auto dead = [](ObjectId id) { return ObjectRegistry::Resolve(id) == nullptr; };
        behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), dead), behaviours_.end());
        destroyedBehaviours_ = 0;
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const InvokeEntry& e) { return e.cancelled || !e.owner; }),
                   invokes_.end());
}

void World::DestroyAllSceneObjects(bool includePersistent) {
    destroyingAll_ = true;
    // DestroyTree takes roots out of roots_, and an OnDestroy may destroy another root, so the
    // walk uses a copy made of ids. Roots created by the callbacks are not in it, which is why
    // Quit repeats this call.
    std::vector<ObjectId> roots;
    for (GameObject* r : roots_)
        if (includePersistent || !r->persistent_) roots.push_back(r->GetInstanceID());
    for (ObjectId id : roots)
        if (auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(id))) DestroyTree(go);
    destroyingAll_ = false;
    CompactBehaviours();
}

// ---- the frame -----------------------------------------------------------------------------------------------

void World::Step() {
    // 1. Advance the clocks.
    ++frame_;
    unscaledDelta_ = clocks_.AdvanceFrame();
    unscaledTime_ += unscaledDelta_;
    // Half speed turns a real 0.02 s into 0.01 s of game time, while unscaledTime_ gets the full
    // 0.02. At scale 0 the game clock stands still, and with it fixed steps, invokes and delayed
    // destroys.
    deltaTime_ = unscaledDelta_ * timeScale_;
    gameTime_ += deltaTime_;
    // Set before anything else runs, so code called earlier in the frame than RunFrame already
    // finds this frame's times in the scheduler.
    scheduler_.frame = frame_;
    scheduler_.gameTime = gameTime_;
    scheduler_.realTime = clocks_.realTime();

    // 2. Work handed over by other threads, then input and UI pointer events.
    DrainPosted();
    RunHooks(FramePhase::Input);

    // 3. Fixed steps: FixedUpdate, then tasks waiting for a fixed step.
    RunFixedSteps();

    // 4. Start for components not yet started.
    RunStarts();

    // 5. Update, in creation order.
    RunUpdates(false);

    // 6. Tasks waiting for the next frame, for elapsed time or for a condition, in start order.
    scheduler_.RunFrame(frame_, gameTime_, clocks_.realTime());

    // 7. Tweens, in creation order.
    RunHooks(FramePhase::Tweens);

    // 8. Scheduled invokes.
    RunInvokes();

    // 9. LateUpdate.
    RunUpdates(true);

    // 9b. OnGUI: the immediate-mode GUI pass (headless too), between the GUI system's begin and end, so it
    // shows this frame's state and is drawn over the canvases by this frame's render.
    RunHooks(FramePhase::GuiBegin);
    RunOnGUI();
    RunHooks(FramePhase::GuiEnd);

    // 10. Render.
    RunHooks(FramePhase::Render);

    // 11. Tasks waiting for the end of the frame.
    scheduler_.RunEndOfFrame(frame_);

    // 12. Deferred destroys.
    FlushDestroys();

    // 13. A requested scene load.
    PerformSceneLoad();
}

void World::RunHooks(FramePhase phase) {
    // Hooks may add or remove hooks, so a copy is walked. The check by id below keeps a hook
    // removed earlier in this phase from being called; one added now waits for the phase's next
    // run.
    std::vector<Hook> snapshot;
    for (auto& h : hooks_)
        if (h.phase == phase) snapshot.push_back(h);
    for (auto& h : snapshot) {
        bool alive = std::any_of(hooks_.begin(), hooks_.end(), [&](const Hook& x) { return x.id == h.id; });
        if (alive) Guard("engine system", "frame", h.fn);
    }
}

void World::RunFixedSteps() {
    // Left-over time carries into the next frame: if the step were 0.02, a frame of 0.05 would run
    // two steps and keep 0.01. A frame can therefore run no step at all, or several.
    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    while (fixedAccumulator_ + kTimeEpsilon >= kFixedStep && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= kFixedStep;
        fixedTime_ += kFixedStep;
        ++steps;
        RunList(
            kFixedList, nextBehaviourOrder_,
            [](Behaviour* b) {
                return b->started_ && b->enabled_ && b->gameObject()->activeInHierarchy() &&
                       !b->noFixedUpdate_;
            },
            [](Behaviour* b) { GuardStep("FixedUpdate", b, [&] { b->FixedUpdate(); }); });
        scheduler_.RunFixedStep(++fixedCount_);
    }
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;  // do not spiral after a long stall
}

void World::RunStarts() {
    // Components created during Start wait for the next frame.
    RunList(
        kStartList, nextBehaviourOrder_,
        [](Behaviour* b) {
            return !b->started_ && b->awakened_ && b->enabled_ && b->gameObject()->activeInHierarchy();
        },
        [this](Behaviour* b) {
            // Set before Start is called, so a frame nested inside Start does not start the
            // behaviour again. It must also come before Track, which would otherwise put it back
            // on the start list. Updates run after this, so the first Update can come in the same
            // frame.
            b->started_ = true;
            Unlist(kStartList, b);
            Track(b);
            Guard("Start", b->name(), [&] { b->Start(); });
        });
}

void World::RunUpdates(bool late) {
    // Tested at every call, since a behaviour can be disabled or its object switched off while its
    // entry is still listed.
    auto ready = [](Behaviour* b) {
        return b->started_ && b->enabled_ && b->gameObject()->activeInHierarchy();
    };
    if (late)
        RunList(
            kLateList, nextBehaviourOrder_, [&](Behaviour* b) { return ready(b) && !b->noLateUpdate_; },
            [](Behaviour* b) { GuardStep("LateUpdate", b, [&] { b->LateUpdate(); }); });
    else
        RunList(
            kUpdateList, nextBehaviourOrder_, [&](Behaviour* b) { return ready(b) && !b->noUpdate_; },
            [](Behaviour* b) { GuardStep("Update", b, [&] { b->Update(); }); });
}

// ---- the behaviours each step calls -----------------------------------------------------------------------

void World::Track(Behaviour* b) {
    // Lists the behaviour for what can be called on it now: Start if it has not started, otherwise
    // its steps. Repeated calls do no harm to the lists, because listed_ rules out a second entry.
    if (!b->enabled_ || !b->gameObject()->activeInHierarchy()) return;
    auto put = [&](StepList which) {
        if (b->listed_[which]) return;
        BehaviourList& list = lists_[which];
        // The lists stay sorted by order, so a behaviour that comes back takes its old place. With
        // 3, a gap at 7, and 9, behaviour 7 refills the gap; once the gap has been compacted away
        // it is inserted between 3 and 9.
        auto at = std::lower_bound(list.items.begin(), list.items.end(), b->order_,
                                   [](const Listed& e, uint64_t order) { return e.order < order; });
        if (at != list.items.end() && at->order == b->order_) {
            at->id = b->GetInstanceID();  // its own gap, filled where it is
            --list.gaps;
        } else {
            list.items.insert(at, Listed{b->order_, b->GetInstanceID()});
            // An insert shifts the entries behind it, and the new revision tells a running walk to
            // find its place again. Filling a gap moves nothing and needs no such sign.
            ++list.revision;
        }
        b->listed_[which] = true;
    };
    if (!b->started_) {
        if (b->awakened_) put(kStartList);
        return;
    }
    if (!b->noFixedUpdate_) put(kFixedList);
    if (!b->noUpdate_) put(kUpdateList);
    if (!b->noLateUpdate_) put(kLateList);
    if (!b->noOnGUI_) put(kGuiList);
}

void World::Unlist(StepList which, Behaviour* b) {
    if (!b->listed_[which]) return;
    BehaviourList& list = lists_[which];
    auto at = std::lower_bound(list.items.begin(), list.items.end(), b->order_,
                               [](const Listed& e, uint64_t order) { return e.order < order; });
    if (at != list.items.end() && at->order == b->order_ && at->id.index != 0) {
        // An index of 0 marks a gap. The entry is blanked and not erased, so positions hold for a
        // walk in progress; Compact removes it later.
        at->id = ObjectId{};
        ++list.gaps;
    }
    b->listed_[which] = false;
}

void World::Compact(BehaviourList& list) {
    if (list.gaps == 0) return;
    list.items.erase(std::remove_if(list.items.begin(), list.items.end(),
                                    [](const Listed& e) { return e.id.index == 0; }),
                     list.items.end());
    list.gaps = 0;
    // A nested frame may compact a list that an outer walk is still using; the new revision makes
    // that walk find its place again.
    ++list.revision;
}

template <class Wanted, class Call>
void World::RunList(StepList which, uint64_t before, Wanted wanted, Call call) {
    // The callers pass the next free order as `before`, read ahead of the walk. If that is 8, a
    // behaviour created by one of the calls gets order 8 and the loop stops in front of it, so
    // newcomers wait for a later walk.
    BehaviourList& list = lists_[which];
    uint64_t last = 0;  // the order of the entry last reached
    size_t i = 0;
    uint64_t seen = list.revision;
    for (;;) {
        // The call (or a nested frame) changed the list: go on after the entry last reached.
        if (list.revision != seen) {
            // Say the orders are 2, 5 and 9, and the call on 5 inserts 3. The old index 2 would
            // now reach 5 again; the search for the first order above 5 gives index 3, which is 9.
            // The new 3 has been passed and waits for the next walk.
            auto next = std::upper_bound(list.items.begin(), list.items.end(), last,
                                         [](uint64_t order, const Listed& e) { return order < e.order; });
            i = static_cast<size_t>(next - list.items.begin());
            seen = list.revision;
        }
        if (i >= list.items.size() || list.items[i].order >= before) break;
        Listed& entry = list.items[i++];
        if (entry.id.index == 0) continue;  // a gap
        last = entry.order;
        // A destroyed behaviour resolves to null here and its entry becomes a gap, so destroying
        // one does not have to search the lists.
        auto* b = static_cast<Behaviour*>(ObjectRegistry::Resolve(entry.id));
        if (!b || !wanted(b)) {
            // Off the list until a change makes it callable again (Track).
            if (b) b->listed_[which] = false;
            entry.id = ObjectId{};
            ++list.gaps;
            continue;
        }
        // `entry` must not be used after this, because the call can insert into the list and move
        // its storage.
        call(b);
    }
    Compact(list);
}

void World::RunOnGUI() {
    RunList(
        kGuiList, nextBehaviourOrder_,
        [](Behaviour* b) {
            return b->started_ && b->enabled_ && !b->noOnGUI_ && b->gameObject()->activeInHierarchy();
        },
        [](Behaviour* b) { GuardStep("OnGUI", b, [&] { b->OnGUI(); }); });
}

// ---- invokes -------------------------------------------------------------------------------------------------

void World::AddInvoke(Behaviour* owner, const std::string& method, float delay, float rate) {
    // A negative delay counts as zero. A rate above 0 makes RunInvokes keep the entry and call it
    // again.
    invokes_.push_back({Ref<Behaviour>(owner), method, gameTime_ + std::max(0.0f, delay), rate});
}

void World::CancelInvokes(Behaviour* owner, const std::string* method) {
    // Entries are only marked, because RunInvokes may be walking the list by index at this moment.
    // A null method name matches every invoke of the owner.
    for (auto& e : invokes_)
        if (e.owner.Get() == owner && (!method || e.method == *method)) e.cancelled = true;
}

bool World::HasInvoke(const Behaviour* owner, const std::string* method) const {
    // Cancelled entries stay in the list until the next sweep, so they have to be passed over.
    for (auto& e : invokes_)
        if (!e.cancelled && e.owner.Get() == owner && (!method || e.method == *method)) return true;
    return false;
}

void World::RunInvokes() {
    // Fixed here, so an invoke added by one of the calls waits for the next frame even with no
    // delay.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        // Index access: a call may add invokes (and grow the vector).
        if (invokes_[i].cancelled || gameTime_ + kTimeEpsilon < invokes_[i].due) continue;
        Behaviour* owner = invokes_[i].owner.Get();
        if (!owner) {
            invokes_[i].cancelled = true;
            continue;
        }
        // Copied, because the call may grow invokes_ and move the entry.
        std::string method = invokes_[i].method;
        // The entry is settled before the call, so a method that cancels itself is not armed
        // again. The rate is added to the due time and not to the current time, so late frames
        // cause no drift: due at 1.0 with rate 0.5 and run at 2.2, it becomes 1.5 and is called
        // again next frame, one call per frame until it has caught up.
        if (invokes_[i].rate > 0)
            invokes_[i].due += invokes_[i].rate;
        else
            invokes_[i].cancelled = true;
        const TypeInfo* type = TypeRegistry::OfObject(*owner);
        const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
        // The name is looked up only when the invoke is due, so a wrong one shows up here and not
        // in AddInvoke; a repeating invoke logs it each time.
        if (!m) {
            Debug::LogError("Trying to Invoke method: " + (type ? type->name : std::string("?")) + "." + method +
                            " couldn't be called.");
            continue;
        }
        Guard("Invoke", owner->name() + "." + method, [&] {
            auto task = m->call(owner, Value{});
            if (task && owner->gameObject()->activeInHierarchy()) owner->StartCoroutine(std::move(*task), method);
        });
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return e.cancelled; }),
                   invokes_.end());
}

// ---- scenes --------------------------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    for (auto& s : scenes_)
        if (s.first == name) {
            // Registering a name again replaces its builder, so a name has one entry.
            s.second = std::move(builder);
            return;
        }
    scenes_.emplace_back(name, std::move(builder));
}

int World::AddSceneProvider(SceneProvider provider) {
    int id = nextProviderId_++;
    providers_.emplace_back(id, std::move(provider));
    return id;
}

void World::RemoveSceneProvider(int id) {
    providers_.erase(std::remove_if(providers_.begin(), providers_.end(), [id](auto& p) { return p.first == id; }),
                     providers_.end());
}

bool World::CanLoadScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s.first == name) return true;
    // A provider answers with a builder, or an empty one for a name it does not have. The builder
    // is dropped here and asked for again at the load.
    for (auto it = providers_.rbegin(); it != providers_.rend(); ++it)
        if (it->second(name)) return true;
    return false;
}

void World::LoadScene(const std::string& name) {
    if (!CanLoadScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: no scene of that name is registered.");
        return;
    }
    // Only the name is kept: the load waits for the last part of Step, when this frame's callbacks
    // are done. A second request before then replaces the first.
    pendingScene_ = name;
}

bool World::LoadSceneNow(const std::string& name) {
    // Providers added later (downloaded bundles) win over the built-in scenes.
    SceneBuilder builder;
    for (auto it = providers_.rbegin(); it != providers_.rend() && !builder; ++it) builder = it->second(name);
    if (!builder)
        for (auto& s : scenes_)
            if (s.first == name) builder = s.second;
    if (!builder) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: no scene of that name is registered.");
        return false;
    }
    // Nothing is destroyed until a builder has been found, so an unknown name leaves the current
    // scene as it is.
    DestroyAllSceneObjects(false);
    // Set before the build, so code run by it sees the new scene. Loading the same name again
    // still gives a new handle.
    activeScene_ = Scene{name, nextSceneHandle_++};
    Guard("scene build", name, builder);
    // Copied, since a listener may load another scene and change activeScene_ while the rest are
    // still being told.
    Scene loaded = activeScene_;
    Guard("sceneLoaded", name, [&] { sceneLoaded.Invoke(loaded, LoadSceneMode::Single); });
    if (!firstSceneLoaded_) {
        firstSceneLoaded_ = true;
        Guard("after first scene", name, [] { Application::RunAfterFirstSceneLoad(); });
    }
    return true;
}

void World::PerformSceneLoad() {
    if (pendingScene_.empty()) return;
    std::string name;
    // Emptied before the load, so a request made while the new scene is built is kept for the next
    // frame.
    name.swap(pendingScene_);
    LoadSceneNow(name);
}

// ---- hooks and posted work -----------------------------------------------------------------------------------

int World::AddHook(FramePhase phase, std::function<void()> fn) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void World::RemoveHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

void World::Post(std::function<void()> fn) {
    // Other threads add work here, and DrainPosted empties the same list, so both take the lock.
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void World::DrainPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postMutex_);
        // The list is taken under the lock but run without it, so posted work may call Post itself
        // without a deadlock; what it adds runs at the next drain.
        work.swap(posted_);
    }
    for (auto& fn : work) Guard("main-thread callback", "posted work", fn);
}

// ---- application events --------------------------------------------------------------------------------------

void World::SendApplicationPause(bool paused) {
    // Copied, because a handler may create behaviours and grow the list. Enabled state is not
    // tested, so disabled behaviours are told too, provided they have been awakened.
    std::vector<ObjectId> list = behaviours_;
    for (ObjectId id : list)
        if (auto* b = static_cast<Behaviour*>(ObjectRegistry::Resolve(id)))
            if (b->awakened_) Guard("OnApplicationPause", b->name(), [&] { b->OnApplicationPause(paused); });
    Guard("applicationPause", "World", [&] { applicationPause.Invoke(paused); });
}

void World::SendApplicationFocus(bool focused) {
    std::vector<ObjectId> list = behaviours_;
    for (ObjectId id : list)
        if (auto* b = static_cast<Behaviour*>(ObjectRegistry::Resolve(id)))
            if (b->awakened_) Guard("OnApplicationFocus", b->name(), [&] { b->OnApplicationFocus(focused); });
    Guard("applicationFocus", "World", [&] { applicationFocus.Invoke(focused); });
}

void World::Quit() {
    // The destructor calls this again after an explicit Quit, and the handlers must hear of it
    // only once.
    if (quitting_) return;
    quitting_ = true;
    std::vector<ObjectId> list = behaviours_;
    for (ObjectId id : list)
        if (auto* b = static_cast<Behaviour*>(ObjectRegistry::Resolve(id)))
            if (b->awakened_) Guard("OnApplicationQuit", b->name(), [&] { b->OnApplicationQuit(); });
    destroyQueue_.clear();
    // Persistent roots go as well. The repeats below are limited to eight, so objects that keep
    // making new ones in OnDestroy cannot hold up the exit forever.
    DestroyAllSceneObjects(true);
    // OnDestroy calls may have made objects; they go too.
    for (int guard = 0; guard < 8 && !roots_.empty(); ++guard) DestroyAllSceneObjects(true);
    invokes_.clear();
}

}  // namespace engine
