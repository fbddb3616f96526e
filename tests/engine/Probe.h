/*
 * Lets tests check engine callbacks by appending "tag.method" texts to one shared list and
 * searching it by exact match. MakeProbe registers the type and sets the tag before waking the
 * object, so even the Awake entry carries its name. Describe publishes members by name for calls
 * such as SendMessage and Invoke. Nothing here empties the list, so a test clears it before
 * counting.
 */
#pragma once
// A component that records its lifecycle calls into a shared journal, so tests can assert order.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace enginetest {

inline std::vector<std::string>& Journal() {
    // Being a static local of an inline function, this is one list for all source files that
    // include the header.
    static std::vector<std::string> j;
    return j;
}

inline int CountOf(const std::string& entry) {
    int n = 0;
    for (auto& e : Journal())
        if (e == entry) ++n;
    return n;
}

/// Index of the first journal entry equal to `entry`, or -1.
inline int IndexOf(const std::string& entry) {
    auto& j = Journal();
    for (size_t i = 0; i < j.size(); ++i)
        if (j[i] == entry) return static_cast<int>(i);
    // -1 is below every real index, so a missing entry compares as earlier than any present one.
    return -1;
}

class Probe : public engine::Behaviour {
public:
    std::string tag;
    bool throwInUpdate = false;
    int received = 0;
    std::string lastArg;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        // Written before the throw, so a failing Update still leaves its entry.
        Note("Update");
        if (throwInUpdate) throw std::runtime_error("probe failure");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() {
        ++received;
        Note("Ping");
    }
    void Say(std::string text) {
        lastArg = text;
        Note("Say:" + text);
    }
    void Count(int n) { Note("Count:" + std::to_string(n)); }
    engine::Coroutine Wait(float seconds) {
        Note("Wait begin");
        co_await engine::WaitForSeconds(seconds);
        Note("Wait end");
    }

    static void Describe(engine::Reflect<Probe>& r) {
        r.Field("tag", &Probe::tag)
            .Method("Ping", &Probe::Ping)
            .Method("Say", &Probe::Say)
            .Method("Count", &Probe::Count)
            .Method("Wait", &Probe::Wait);
    }

    void Note(const std::string& what) { Journal().push_back(tag + "." + what); }
};

/// Creates an object with a tagged Probe.
inline Probe* MakeProbe(const std::string& tag, engine::Transform* parent = nullptr) {
    engine::TypeRegistry::Register<Probe>("Probe");
    Probe* p;
    engine::GameObject* go;
    {
        engine::World::DeferAwake defer;  // set the tag before Awake runs
        go = engine::GameObject::Create(tag, parent);
        p = go->AddComponent<Probe>();
        p->tag = tag;
    }
    // Runs after the deferring scope has closed; Awake and OnEnable then see the tag.
    engine::World::Current().AwakeTree(go);
    return p;
}

}  // namespace enginetest
