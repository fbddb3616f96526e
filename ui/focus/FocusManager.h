#pragma once
// FocusManager: the one object of the focus navigation. It keeps the registrations of the focus items per
// root, chooses the focused item (after a screen's registrations have settled, in the late step after every
// LateUpdate), turns arrow releases into moves and hands OK, Back, Menu and Home to the right element.
//
// It is made on first use of Ins() on a never-destroyed object "FocusManager(AUTO)", together with the input
// listener. It is off until Enable is set: then registrations are ignored and nothing is ever focused.
//
// Sections: creation and switch; registrations; focus; candidate lists; key handling.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "ui/focus/FocusContainer.h"
#include "ui/focus/FocusItem.h"

namespace Tessel::Focus {

class FocusCancelItem;
class FocusShieldCancelItem;
class FocusMenuItem;
class FocusHomeItem;

class FocusManager : public engine::Behaviour {
public:
    std::function<void()> OnLoseFocus = [] {};
    std::function<void(FocusItem*)> OnGetFocus = [](FocusItem*) {};
    std::vector<engine::Ref<FocusCancelItem>> CancelItems;
    std::vector<engine::Ref<FocusShieldCancelItem>> ShieldCancelItems;
    std::vector<engine::Ref<FocusMenuItem>> MenuItems;
    std::vector<engine::Ref<FocusHomeItem>> HomeItems;
    std::vector<std::string> FirstFocusItems;
    std::vector<FocusContainer> Containers;
    engine::Ref<FocusItem> CurrentFocusItem;
    bool _needUpdate = false;
    bool _Enable = false;
    bool ClickEnable = false;
    bool canUpdate = false;

    static void Describe(engine::Reflect<FocusManager>& r);

    // ---- creation and switch ----
    /// The manager, made with its object and input listener on first use.
    static FocusManager* Ins();
    static void SetIns(FocusManager* manager);
    /// Whether a manager exists, without making one.
    static bool Exists();
    /// The manager when it exists (never makes one: for steps that run while objects are torn down).
    static FocusManager* Existing();
    bool Enable() const { return _Enable; }
    /// Switching on (the first time only) initialises the handlers; switching off only stores the value.
    void SetEnable(bool value);
    void InitFocus();

    // ---- registrations ----
    void Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone);
    void UnRegister(FocusRoot* root, FocusItem* item);
    void OnUpdateList() { _needUpdate = canUpdate; }
    bool CanUpdate() const { return canUpdate; }
    void SetCanUpdate(bool value) { canUpdate = value; }

    // ---- focus ----
    void Focus(FocusItem* item);
    /// Focuses `item` four frames later, unless the focus has moved to another root by then.
    void FocusDelayed(FocusItem* item);
    void AddFirstFocus(const std::string& key);
    void RemoveFirstFocus(const std::string& key);
    bool ContainsFirstFocus(const std::string& key) const;

    // ---- candidate lists ----
    /// The container with the highest priority (the latest among equals), after purging destroyed items.
    FocusContainer* LastFocusContainer();
    /// The candidates of the automatic choice; none without containers.
    std::optional<FocusList> LastFocusItems();
    /// The candidates of an arrow move from the current item; none without one.
    std::optional<FocusList> CurrentFocusItems() const;

    void OnDestroy() override;

private:
    engine::Coroutine Refresh();
    engine::Coroutine Delayed(engine::Ref<FocusItem> item, bool hasItem);
    /// The pending focus choice, once a frame after every LateUpdate.
    void LateStep();
    void Move(FocusDirType dir);
    void PointerDown();
    void PointerUp(bool gated);
    void Back(bool up);
    void MenuKey();
    void HomeKey();
    FocusContainer* Find(const FocusRoot* root);

    bool subscribed_ = false;
    int lateHook_ = 0;
};

}  // namespace Tessel::Focus
