#pragma once
// Test components for the tween and animation tests: a receiver of calls by name that records them, and
// stand-ins for the UI types that tweens reach by field name ("alpha", "color", "sizeDelta").

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace tweentest {

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

inline int CountCalls(const std::string& entry) {
    int n = 0;
    for (auto& c : Calls())
        if (c == entry) ++n;
    return n;
}

/// Records the calls it gets by name, with the "tag" parameter or value it was handed.
class CallReceiver : public engine::Behaviour {
public:
    std::string label;
    engine::Params lastParams;
    std::vector<float> values;
    bool throwOnDone = false;

    void OnBegin() { Calls().push_back(label + ".OnBegin"); }
    void OnDone(const engine::Params& p) {
        lastParams = p;
        Calls().push_back(label + ".OnDone:" + p["tag"].AsString());
        if (throwOnDone) throw std::runtime_error("receiver failure");
    }
    void OnValue(float v) { values.push_back(v); }

    static void Describe(engine::Reflect<CallReceiver>& r) {
        r.Field("label", &CallReceiver::label)
            .Method("OnBegin", &CallReceiver::OnBegin)
            .Method("OnDone", &CallReceiver::OnDone)
            .Method("OnValue", &CallReceiver::OnValue);
    }
};

/// Stands in for a canvas group: a float "alpha".
class FakeGroup : public engine::Behaviour {
public:
    float alpha = 1;
    static void Describe(engine::Reflect<FakeGroup>& r) { r.Field("alpha", &FakeGroup::alpha); }
};

/// Stands in for a graphic or sprite renderer: a Color "color".
class FakeGraphic : public engine::Behaviour {
public:
    engine::Color color = engine::Color::white();
    static void Describe(engine::Reflect<FakeGraphic>& r) { r.Field("color", &FakeGraphic::color); }
};

/// Stands in for a rect transform: a Vector2 "sizeDelta" on the transform's own type.
class FakeRect : public engine::Transform {
public:
    engine::Vector2 sizeDelta{100, 100};
    static void Describe(engine::Reflect<FakeRect>& r) { r.Field("sizeDelta", &FakeRect::sizeDelta); }
};

inline void RegisterFixtures() {
    engine::TypeRegistry::Register<CallReceiver>("TweenTestCallReceiver");
    engine::TypeRegistry::Register<FakeGroup>("TweenTestFakeGroup");
    engine::TypeRegistry::Register<FakeGraphic>("TweenTestFakeGraphic");
    engine::TypeRegistry::Register<FakeRect>("TweenTestFakeRect");
}

inline CallReceiver* MakeReceiver(const std::string& label) {
    RegisterFixtures();
    auto* r = engine::GameObject::Create(label)->AddComponent<CallReceiver>();
    r->label = label;
    return r;
}

}  // namespace tweentest
