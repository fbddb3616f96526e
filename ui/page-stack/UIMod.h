#pragma once
// UI modules: page stacks that open their dialogs by resource name and are reached through a static
// instance of their own class.
//
// `UIMod<>` (the plain module) loads each name's template through the localised resource loader (the
// language's folder first, then the plain path; the loader answers the same template for the same name,
// so the pool reuses parked instances) and then runs the page stack's operation. All templates are loaded
// before the stack is touched: a name that loads nothing is logged and the call returns null with the
// stack untouched.
//
// `UIMod<T>` makes the concrete module class T a scene singleton: its creation hook (Awake) runs the
// stack's and registers the module as `Ins()`, a later module of the class replacing the registration; its
// destruction hook clears `Ins()` whichever module is registered (the two are not balanced per module). A
// module that destroys itself in its creation step (a second boot menu) neither registers nor clears
// `Ins()`: one that destroys its object before the base Awake (or skips it) is not registered, and one that
// does so right after the base Awake gives the registration back in the base OnEnable. A derived module
// with its own Awake, OnEnable or OnDestroy calls this class's one (the boot menu's Awake may first check
// for an earlier menu).
//
//   class ModMenu : public TesselUI::UIMod<ModMenu> { ... };
//   TesselUI::UIMod<ModMenu>::Ins()->Overlay({"UI/AlphaBg", "UI/QRCodeDialog"}, MakeArgs(url));

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/page-stack/UIStack.h"

namespace TesselUI {

template <class T = void>
class UIMod;

template <>
class UIMod<void> : public UIStack {
public:
    // Opening by template stays reachable as UIStack::Cover / UIStack::Overlay; the names hide them here,
    // since a list of two string literals would also read as a pair of iterators.
    using UIStack::Spawn;

    /// The template of a resource name, or null when nothing is found.
    static std::shared_ptr<engine::Template> GetPrefab(const std::string& name);

    /// Cover/Overlay by names, in order (the first is drawn behind); null when a name loads nothing.
    virtual std::shared_ptr<UIGroup> Cover(const std::vector<std::string>& names, bool destroyBefore,
                                           const UIArgs& args);
    virtual std::shared_ptr<UIGroup> Overlay(const std::vector<std::string>& names, const UIArgs& args);
    std::shared_ptr<UIGroup> Cover(const std::vector<std::string>& names) { return Cover(names, false, {}); }
    std::shared_ptr<UIGroup> Overlay(const std::vector<std::string>& names) {
        return Overlay(names, UIArgs{});
    }
    /// A pooled instance of the named template (OnUISpawned, no group, no stack notification); null when
    /// the name loads nothing.
    virtual engine::GameObject* Spawn(const std::string& name);

    static void Describe(engine::Reflect<UIMod<void>>& r) { r.Base<UIStack>(); }

private:
    /// The templates of all names, or false (logged) when one loads nothing.
    bool LoadAll(const std::vector<std::string>& names, const char* operation, UITemplates& out) const;
};

template <class T>
class UIMod : public UIMod<void> {
public:
    /// The registered module, or null.
    static T* Ins() { return _instance.Get(); }

    void Awake() override {
        UIStack::Awake();
        if (gameObject()->IsDestroying()) return;  // destroyed before its creation step reached us
        _previous = _instance;
        _instance = engine::Ref<T>(static_cast<T*>(this));
        registered_ = true;
    }
    /// Runs right after the creation step: a module that destroyed itself there gives the registration back.
    void OnEnable() override { UndoIfDestroyedInCreation(); }
    /// Clears the registration, whichever module holds it, unless this one never kept one.
    void OnDestroy() override {
        if (registered_) _instance.Reset();
    }

protected:
    UIMod() = default;

private:
    void UndoIfDestroyedInCreation() {
        if (!registered_ || checked_) return;
        checked_ = true;
        if (!gameObject()->IsDestroying() && !IsDestroying()) return;
        if (_instance.Get() == static_cast<T*>(this)) _instance = _previous;
        registered_ = false;
    }

    static inline engine::Ref<T> _instance;
    engine::Ref<T> _previous;
    bool registered_ = false;
    bool checked_ = false;  // the creation step is over
};

}  // namespace TesselUI
