#pragma once
// The World owns every live GameObject and runs the frame. One World is current at a time (the game's, or
// a test harness's). The frame order is written once, in World::Step.
//
// Sections: creation and ownership, the frame, scenes, hooks for the other engine systems, application
// events, clocks.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

namespace engine {

class GameObject;
class Component;
class Behaviour;
class Transform;

struct Scene {
    std::string name;
    int handle = 0;
    bool IsValid() const { return handle != 0; }
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
};

enum class LoadSceneMode { Single, Additive };

/// Phases where other engine systems plug into the frame.
enum class FramePhase { Input, Tweens, GuiBegin, GuiEnd, Render };

class World {
public:
    static constexpr double kFixedStep = 0.02;
    static constexpr int kMaxFixedStepsPerFrame = 8;

    explicit World(Clocks::Settings clockSettings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world; a default virtual-clock world is made when none was created.
    static World& Current();
    static bool HasCurrent();

    // ---- the frame ----
    /// Runs one frame in the order of the engine's contract.
    void Step();
    uint64_t frameCount() const { return frame_; }

    // ---- clocks ----
    Clocks& clocks() { return clocks_; }
    double gameTime() const { return gameTime_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDelta_; }
    double fixedTime() const { return fixedTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // ---- scenes ----
    using SceneBuilder = std::function<void()>;
    /// A source of scenes by name (files, bundles); returns an empty builder for names it lacks.
    using SceneProvider = std::function<SceneBuilder(const std::string& name)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    int AddSceneProvider(SceneProvider provider);
    void RemoveSceneProvider(int id);
    bool CanLoadScene(const std::string& name) const;
    /// Requests a scene load at the end of this frame; the last request of a frame wins.
    void LoadScene(const std::string& name);
    /// Loads at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    Scene activeScene() const { return activeScene_; }
    bool IsSceneLoadPending() const { return !pendingScene_.empty(); }
    /// Raised after a scene's objects were created.
    Event<Scene, LoadSceneMode> sceneLoaded;

    // ---- engine systems ----
    /// This world's instance of an engine system the core does not know (tweens, for one), made on first use
    /// as `T(World&)`. Systems go with the world, after its objects.
    template <class T>
    T& System() {
        for (auto& [type, system] : systems_)
            if (type == std::type_index(typeid(T))) return *static_cast<T*>(system.get());
        auto made = std::shared_ptr<T>(new T(*this));
        systems_.emplace_back(std::type_index(typeid(T)), made);
        return *made;
    }

    // ---- hooks ----
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);
    /// Hands work to the main thread; runs at the start of the next frame. Thread-safe.
    void Post(std::function<void()> fn);
    /// Runs what was posted, at once (blocking waits use this).
    void DrainPosted();

    // ---- application events ----
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    /// Raises OnApplicationQuit, then destroys every live object (persistent ones too).
    void Quit();
    bool quitting() const { return quitting_; }
    Event<bool> applicationPause;
    Event<bool> applicationFocus;

    // ---- objects ----
    const std::vector<GameObject*>& Roots() const { return roots_; }
    size_t ObjectCount() const { return owned_.size(); }
    TaskScheduler& scheduler() { return scheduler_; }
    /// While held, new components do not get Awake/OnEnable; the holder calls AwakeTree afterwards.
    class DeferAwake {
    public:
        DeferAwake();
        ~DeferAwake();
    };
    /// Runs Awake and OnEnable for every component of the active part of the tree that has not had them.
    void AwakeTree(GameObject* root);

    // ---- used by the object model (not by game code) ----
    GameObject* NewObject(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform);
    void OnComponentAttached(Component* c);
    void OnHierarchyChanged(GameObject* go, bool wasActiveInHierarchy);
    void OnActiveSelfChanged(GameObject* go, bool wasActiveInHierarchy);
    void OnBehaviourEnabledChanged(Behaviour* b);
    void RequestDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void MarkPersistent(GameObject* root);
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void SetRootIndex(GameObject* go, int index);
    /// Runs a game callback, logging an exception instead of letting it cross the frame loop.
    static void Guard(const char* what, const std::string& who, const std::function<void()>& fn);

    // ---- invokes (Behaviour::Invoke) ----
    void AddInvoke(Behaviour* owner, const std::string& method, float delay, float rate);
    void CancelInvokes(Behaviour* owner, const std::string* method);
    bool HasInvoke(const Behaviour* owner, const std::string* method) const;

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct PendingDestroy {
        ObjectId id;
        double due;
    };
    struct InvokeEntry {
        Ref<Behaviour> owner;
        std::string method;
        double due;
        float rate;  // <= 0: once
        bool cancelled = false;
    };

    // ---- the behaviours each step calls ----
    // The frame does not walk every behaviour: each step keeps a list, in creation order, of the behaviours
    // it may call. A list holds at least every behaviour the step would call now (alive, and started,
    // enabled and on an active object for the update steps; awakened, enabled, active and not started for
    // Start), so every change that can make one callable puts it on (Track). The pass checks each entry
    // as the full walk did and drops those that no longer qualify; a later change puts them back.
    enum StepList { kStartList, kFixedList, kUpdateList, kLateList, kGuiList, kStepListCount };
    struct Listed {
        uint64_t order;
        ObjectId id;
    };
    /// An entry taken off a list stays as a gap (no id) until the pass over the list ends: a frame that
    /// starts or drops thousands of behaviours then moves the list once, not once per behaviour.
    struct BehaviourList {
        std::vector<Listed> items;  // by order
        uint64_t revision = 0;      // bumped whenever entries move, so a pass can find its place again
        size_t gaps = 0;
    };
    /// Takes the gaps out of the list.
    static void Compact(BehaviourList& list);
    /// Puts `b` on each list whose step it may take now and is not on yet.
    void Track(Behaviour* b);
    void Unlist(StepList list, Behaviour* b);
    /// Calls `call` on the entries of `list` created before `before` that pass `wanted` at their turn, in
    /// creation order; an entry put on behind the current one during the pass is reached in this pass.
    template <class Wanted, class Call>
    void RunList(StepList list, uint64_t before, Wanted wanted, Call call);

    void RunHooks(FramePhase phase);
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates(bool late);
    void RunOnGUI();
    void RunInvokes();
    void FlushDestroys();
    void PerformSceneLoad();
    void DestroyAllSceneObjects(bool includePersistent);

    void AwakeObject(GameObject* go);
    void EnableObject(GameObject* go);
    void DisableObject(GameObject* go);
    void ApplyActive(GameObject* go, bool active);
    void CollectTree(GameObject* go, std::vector<GameObject*>& out);
    void DestroyTree(GameObject* root);
    void DestroyComponent(Component* c);
    void Forget(GameObject* go);
    void CompactBehaviours();

    Clocks clocks_;
    TaskScheduler scheduler_;
    uint64_t frame_ = 0;
    double gameTime_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDelta_ = 0, fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    uint64_t fixedCount_ = 0;
    float timeScale_ = 1;

    std::vector<std::unique_ptr<GameObject>> owned_;  // every live GameObject
    std::vector<GameObject*> roots_;
    std::vector<ObjectId> behaviours_;  // creation order; dead entries go at a compaction
    BehaviourList lists_[kStepListCount];
    size_t destroyedBehaviours_ = 0;  // since behaviours_ was last compacted
    bool destroyedSinceCompact_ = false;
    uint64_t nextBehaviourOrder_ = 1;
    int deferAwake_ = 0;

    std::vector<PendingDestroy> destroyQueue_;
    std::vector<InvokeEntry> invokes_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;

    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::vector<std::pair<int, SceneProvider>> providers_;
    int nextProviderId_ = 1;
    std::string pendingScene_;
    Scene activeScene_;
    int nextSceneHandle_ = 1;
    bool quitting_ = false;
    bool destroyingAll_ = false;
    bool firstSceneLoaded_ = false;

    World* previous_ = nullptr;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> systems_;
};

/// Game-facing scene calls.
struct SceneManager {
    static void LoadScene(const std::string& name) { World::Current().LoadScene(name); }
    static Scene GetActiveScene() { return World::Current().activeScene(); }
    static bool CanLoad(const std::string& name) { return World::Current().CanLoadScene(name); }
    static Event<Scene, LoadSceneMode>& sceneLoaded() { return World::Current().sceneLoaded; }
};

}  // namespace engine
