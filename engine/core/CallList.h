#pragma once
// CallList: what a button click, a pointer press or a value change calls. Two kinds of entries: bindings
// stored in templates (target object + component type + method name + argument, resolved when the file
// loads) and listeners added by code at run time. Invoke calls the bindings first, then the listeners, in
// the order added.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;

struct CallBinding {
    Ref<GameObject> target;
    std::string component;    // registered type name on the target
    std::string method;       // registered method of that type
    Value argument;           // the stored argument (none for methods without one)
    bool passDynamic = false; // pass the value Invoke was called with instead of `argument`
};

class CallList {
public:
    CallList() = default;
    CallList(const CallList& o) : bindings(o.bindings), listeners_(o.listeners_), nextId_(o.nextId_) {}
    CallList& operator=(const CallList& o) {
        bindings = o.bindings;
        listeners_ = o.listeners_;
        nextId_ = o.nextId_;
        return *this;
    }
    ~CallList() { *alive_ = false; }

    std::vector<CallBinding> bindings;

    int AddListener(std::function<void()> fn);
    int AddListener(std::function<void(const Value&)> fn);
    void RemoveListener(int id);
    void RemoveAllListeners();
    size_t ListenerCount() const { return listeners_.size(); }

    /// Calls every binding and listener; `dynamicArg` goes to listeners and to bindings that pass it on.
    /// A binding whose target or method is gone is skipped with one log line; exceptions are logged.
    void Invoke(const Value& dynamicArg = {}) const;

private:
    std::map<int, std::function<void(const Value&)>> listeners_;
    int nextId_ = 1;
    // Cleared when the list goes, so an Invoke whose callback destroyed the owner stops at once.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
