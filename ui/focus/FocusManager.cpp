/*
 * Turns registrations and key events into a single focused item. Register and UnRegister edit
 * Containers and raise _needUpdate a frame later; LateStep lowers that flag and picks a target
 * from LastFocusItems, while Move asks the current item for a neighbour among CurrentFocusItems.
 * Both paths, and the delayed one, end in Focus, which swaps CurrentFocusItem and fires the
 * callbacks. OK goes to the current item; Back, Menu and Home go to the last entry of their own
 * lists. SetEnable(true) has to come before registrations, which are dropped until then.
 */
#include "ui/focus/FocusManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "ui/focus/FocusCancelItem.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusHomeItem.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusItemPress.h"
#include "ui/focus/FocusMenuItem.h"
#include "ui/focus/FocusShieldCancelItem.h"
#include "ui/focus/IAnswersBackKey.h"

namespace Tessel::Focus {

namespace {
// The handle reads as null once the manager is destroyed, so Exists() and Existing() need no flag
// of their own.
engine::Ref<FocusManager>& Slot() {
    static engine::Ref<FocusManager> slot;
    return slot;
}

void AppendItems(FocusList& out, const FocusContainer& c) {
    out.insert(out.end(), c.Items.begin(), c.Items.end());
}
}  // namespace

void FocusManager::Describe(engine::Reflect<FocusManager>& r) {
    r.Base<engine::Behaviour>();
    r.Field("ClickEnable", &FocusManager::ClickEnable).Field("canUpdate", &FocusManager::canUpdate);
}

// ---- creation and switch ---------------------------------------------------------------------------------

FocusManager* FocusManager::Ins() {
    if (FocusManager* m = Slot().Get()) return m;
    engine::GameObject* go = engine::GameObject::Create("FocusManager(AUTO)");
    engine::DontDestroyOnLoad(go);
    FocusManager* m = go->AddComponent<FocusManager>();
    // The slot is filled before the listener is added, so a call to Ins() made during that step
    // finds this manager and does not build a second one.
    Slot() = engine::Ref<FocusManager>(m);
    go->AddComponent<FocusInputListener>();
    return m;
}

void FocusManager::SetIns(FocusManager* manager) {
    Slot() = engine::Ref<FocusManager>(manager);
}

bool FocusManager::Exists() {
    return Slot().IsValid();
}

FocusManager* FocusManager::Existing() {
    return Slot().Get();
}

void FocusManager::SetEnable(bool value) {
    // Runs on every change from off to on, not on a repeated true; subscribed_ and lateHook_ keep
    // a later run from doubling the handlers or the hook.
    if (value && !_Enable) InitFocus();
    _Enable = value;
}

void FocusManager::InitFocus() {
    OnLoseFocus();
    ClickEnable = true;
    canUpdate = true;
    // A second switch-on must not make one key act twice: the handlers are subscribed once.
    if (!subscribed_) {
        if (FocusInputListener* in = FocusInputListener::Ins()) {
            in->OnPointerDown.Add([this] { PointerDown(); });
            in->OnPointerUp.Add([this] { PointerUp(true); });
            in->OnPointerRelease.Add([this] { PointerUp(false); });
            in->OnBackDown.Add([this] { Back(false); });
            in->OnBackUp.Add([this] { Back(true); });
            in->OnMenu.Add([this] { MenuKey(); });
            in->OnHome.Add([this] { HomeKey(); });
            in->OnLeft.Add([this] { Move(FocusDirType::Left); });
            in->OnRight.Add([this] { Move(FocusDirType::Right); });
            in->OnUp.Add([this] { Move(FocusDirType::Up); });
            in->OnDown.Add([this] { Move(FocusDirType::Down); });
            subscribed_ = true;
        }
    }
    // Assigned anew on each initialisation, so a callback stored in OnGetFocus before switching on
    // is replaced.
    OnGetFocus = [](FocusItem* item) {
        if (FocusFinger* finger = FocusFinger::Ins()) finger->SetData(item);
    };
    // An id of 0 means no hook is installed. The hook holds a handle instead of this, so a frame
    // that comes after the manager's destruction does nothing.
    if (!lateHook_)
        lateHook_ = engine::World::Current().AddHook(engine::FramePhase::GuiBegin,
                                                     [self = engine::Ref<FocusManager>(this)] {
                                                         if (FocusManager* m = self.Get()) m->LateStep();
                                                     });
}

void FocusManager::OnDestroy() {
    // The world may already be gone at shutdown, hence the check before removing the hook.
    if (lateHook_ && engine::World::HasCurrent()) engine::World::Current().RemoveHook(lateHook_);
    lateHook_ = 0;
    // SetIns may have put another manager in the slot; that one must stay.
    if (Slot().Get() == this) Slot().Reset();
}

// ---- registrations ---------------------------------------------------------------------------------------

FocusContainer* FocusManager::Find(const FocusRoot* root) {
    for (FocusContainer& c : Containers)
        if (c.Root.Get() == root) return &c;
    return nullptr;
}

// Items are kept once per root, and a null item only makes sure that the root has a container.
// While the manager is off the method returns before onDone, so the caller gets no callback
// either.
void FocusManager::Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone) {
    if (!_Enable) return;
    FocusContainer* c = Find(root);
    if (!c) {
        Containers.push_back(FocusContainer{engine::Ref<FocusRoot>(root), {}});
        c = &Containers.back();
    }
    if (item &&
        std::none_of(c->Items.begin(), c->Items.end(), [&](const auto& r) { return r.Get() == item; }))
        c->Items.emplace_back(item);
    if (onDone) onDone();
    StartCoroutine(Refresh());
}

void FocusManager::UnRegister(FocusRoot* root, FocusItem* item) {
    if (!_Enable) return;
    if (FocusContainer* c = Find(root)) {
        if (item)
            c->Items.erase(std::remove_if(c->Items.begin(), c->Items.end(),
                                          [&](const auto& r) { return r.Get() == item; }),
                           c->Items.end());
        // The distance from data() is the container's index. c dangles after the erase and must
        // not be used below this line.
        if (c->Items.empty()) Containers.erase(Containers.begin() + (c - Containers.data()));
    }
    StartCoroutine(Refresh());
}

// Waiting a frame lets a screen that registers many items in one go cause one choice: ten calls
// start ten coroutines, yet all of them set the same flag. canUpdate is read after the wait, so a
// value set in the meantime counts.
engine::Coroutine FocusManager::Refresh() {
    co_await engine::NextFrame();
    _needUpdate = canUpdate;
}

// ---- focus -----------------------------------------------------------------------------------------------

void FocusManager::Focus(FocusItem* item) {
    FocusItem* current = CurrentFocusItem.Get();
    if (item == current) return;
    // The old item is told first, then the field changes, then the new item is told. OnFocused and
    // OnGetFocus therefore already see the new item in CurrentFocusItem.
    if (current) current->OnLostFocuse();
    CurrentFocusItem = engine::Ref<FocusItem>(item);
    if (item) {
        item->OnFocused();
        OnGetFocus(item);
    } else {
        OnLoseFocus();
    }
}

void FocusManager::FocusDelayed(FocusItem* item) {
    StartCoroutine(Delayed(engine::Ref<FocusItem>(item), item != nullptr));
}

// hasItem tells a request to clear the focus (null from the start) from an item that died during
// the wait; by the handle alone both look the same.
engine::Coroutine FocusManager::Delayed(engine::Ref<FocusItem> item, bool hasItem) {
    for (int i = 0; i < 4; ++i) co_await engine::NextFrame();
    FocusItem* target = item.Get();
    if (hasItem && !target) co_return;  // destroyed while waiting
    FocusItem* current = CurrentFocusItem.Get();
    // Items without a root compare equal here, as both root handles give null. A null target
    // clears the focus whatever the current root is.
    if (!current || !target || current->Root.Get() == target->Root.Get()) Focus(target);
}

void FocusManager::AddFirstFocus(const std::string& key) {
    // Keys are stored once, so a single RemoveFirstFocus takes a key out however often it was
    // added.
    if (!ContainsFirstFocus(key)) FirstFocusItems.push_back(key);
}

void FocusManager::RemoveFirstFocus(const std::string& key) {
    auto it = std::find(FirstFocusItems.begin(), FirstFocusItems.end(), key);
    if (it != FirstFocusItems.end()) FirstFocusItems.erase(it);
}

bool FocusManager::ContainsFirstFocus(const std::string& key) const {
    return std::find(FirstFocusItems.begin(), FirstFocusItems.end(), key) != FirstFocusItems.end();
}

// The target is, in this order: an active item with ForceFirstFocus, the current item if it is
// still a candidate, the first active item marked by FirstFocus or by a stored key, and last the
// front candidate. With candidates A, B (FirstFocus) and C (current), C keeps the focus; if C is
// not among them, B gets it.
void FocusManager::LateStep() {
    if (!_needUpdate) return;
    // Lowered before the work, so a request raised while Focus runs its callbacks is kept for the
    // next frame.
    _needUpdate = false;
    std::optional<FocusList> candidates = LastFocusItems();
    FocusItem* target = nullptr;
    if (!Containers.empty() && candidates && !candidates->empty()) {
        for (const auto& r : *candidates)
            if (FocusItem* i = r.Get(); i && i->IsActive() && i->ForceFirstFocus) {
                target = i;
                break;
            }
        FocusItem* current = CurrentFocusItem.Get();
        if (!target && current && std::any_of(candidates->begin(), candidates->end(), [&](const auto& r) {
                return r.Get() == current;
            }))
            target = current;
        if (!target) {
            // The fallback is set first and is not tested for being active; the loop only replaces
            // it.
            target = candidates->front().Get();
            for (const auto& r : *candidates)
                if (FocusItem* i = r.Get();
                    i && i->IsActive() && (i->FirstFocus || ContainsFirstFocus(i->EncodeString()))) {
                    target = i;
                    break;
                }
        }
    }
    if (target) target->UseLerpEffect = false;
    // Without candidates target is still null, and this call clears the focus.
    Focus(target);
}

// ---- candidate lists -------------------------------------------------------------------------------------

FocusContainer* FocusManager::LastFocusContainer() {
    // Dead items go first, because a container may become empty only through that step and is then
    // removed by the next. Both erasures move elements, so container pointers taken earlier are
    // invalid after this call.
    for (FocusContainer& c : Containers)
        c.Items.erase(
            std::remove_if(c.Items.begin(), c.Items.end(), [](const auto& r) { return !r.IsValid(); }),
            c.Items.end());
    Containers.erase(std::remove_if(Containers.begin(), Containers.end(),
                                    [](const FocusContainer& c) { return c.Items.empty(); }),
                     Containers.end());
    FocusContainer* best = nullptr;
    // With >= a later container replaces an equal one: priorities 0, 5, 5 select the third.
    for (FocusContainer& c : Containers)
        if (!best || PriorityOf(c.Root.Get()) >= PriorityOf(best->Root.Get())) best = &c;
    return best;
}

std::optional<FocusList> FocusManager::LastFocusItems() {
    FocusContainer* top = LastFocusContainer();
    if (!top) return std::nullopt;
    const FocusRoot* root = top->Root.Get();
    // A root with layer 0 or a positive priority keeps the choice to itself. Layer 2 with priority
    // 0 falls through and gathers every container of layer 2; layer 2 with priority 3 offers only
    // its own items.
    if (LayerOf(root) == 0 || PriorityOf(root) > 0) return top->Items;
    FocusList out;
    for (const FocusContainer& c : Containers)
        if (LayerOf(c.Root.Get()) == LayerOf(root)) AppendItems(out, c);
    return out;
}

// Unlike LastFocusItems this ignores priority: a non-zero layer joins its roots for arrow moves
// even when one of them has a positive priority. Nothing is purged here, so the lists may hold
// handles of destroyed items.
std::optional<FocusList> FocusManager::CurrentFocusItems() const {
    const FocusItem* current = CurrentFocusItem.Get();
    if (!current) return std::nullopt;
    const FocusRoot* root = current->Root.Get();
    FocusList out;
    bool any = false;
    for (const FocusContainer& c : Containers) {
        const bool member =
            LayerOf(root) != 0 ? LayerOf(c.Root.Get()) == LayerOf(root) : c.Root.Get() == root;
        if (!member) continue;
        AppendItems(out, c);
        any = true;
    }
    if (!any) return std::nullopt;
    return out;
}

// ---- key handling ----------------------------------------------------------------------------------------

void FocusManager::Move(FocusDirType dir) {
    FocusItem* current = CurrentFocusItem.Get();
    if (!current) {
        // With nothing focused, an arrow only asks LateStep for a choice; it does not also move.
        _needUpdate = canUpdate;
        return;
    }
    std::optional<FocusList> list = CurrentFocusItems();
    // Get returns the item itself when there is nowhere to go, and Focus then does nothing.
    Focus(current->Get(dir, list ? &*list : nullptr));
}

void FocusManager::PointerDown() {
    if (FocusItem* current = CurrentFocusItem.Get()) current->OnPointerDown();
}

void FocusManager::PointerUp(bool gated) {
    // A press item sees every release, so no repeat outlives the key; other items only the gated ones.
    FocusItem* current = CurrentFocusItem.Get();
    if (!current) return;
    const bool press = current->As<FocusItemPress>() != nullptr;
    // Passes for a press item with gated false and for another item with gated true, so no item
    // handles both release events.
    if (press != gated) current->OnPointerUp();
}

void FocusManager::Back(bool up) {
    if (CancelItems.empty()) return;
    FocusCancelItem* target = CancelItems.back().Get();
    // With a shield enabled the cancel item must have the same root as the top container. If no
    // container is left, Back is swallowed.
    if (!ShieldCancelItems.empty()) {
        FocusContainer* top = LastFocusContainer();
        if (!top || !target || top->Root.Get() != target->Root.Get()) return;
    }
    if (!target) return;
    if (!up) {
        target->OnBackDown();
        return;
    }
    // A button that answers Escape by itself has already acted on this release: one release, one close.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
        for (size_t i = 0; i < target->gameObject()->ComponentCount(); ++i)
            if (auto* self = target->gameObject()->ComponentAt(i)->As<IAnswersBackKey>();
                self && self->AnswersEscape())
                return;
    target->OnBackUp();
}

void FocusManager::MenuKey() {
    // Only the last entry is tried; if its object is gone, the key does nothing.
    if (MenuItems.empty()) return;
    if (FocusMenuItem* item = MenuItems.back().Get()) item->OnMenu();
}

void FocusManager::HomeKey() {
    if (HomeItems.empty()) return;
    if (FocusHomeItem* item = HomeItems.back().Get()) item->OnHome();
}

}  // namespace Tessel::Focus
