#pragma once
// FocusItem: makes one UI element focusable for the remote-control navigation. While enabled it registers
// with FocusManager::Ins() (two frames after enabling, so a whole screen settles first), says whether it can
// take the focus (IsActive), gives the point the finger shows (GetFocusPos), clicks its element on OK and
// carries the per-item settings of the neighbour choice (Get and Search). Variants override the virtuals.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "ui/focus/FocusDirType.h"
#include "ui/focus/FocusRoot.h"

namespace Tessel::Focus {

class FocusItem;
/// Candidates of a search, in registration order.
using FocusList = std::vector<engine::Ref<FocusItem>>;

class FocusItem : public engine::Behaviour {
public:
    bool ForceFirstFocus = false;
    /// The preferred-focus mark: set by a click, cleared by leaving with an arrow.
    bool FirstFocus = false;
    /// Also remember the mark by key in the manager, so it outlives the element.
    bool TraceFirstFocus = false;
    engine::Ref<FocusRoot> Root;
    /// World units added to the focus position.
    engine::Vector2 OffsetPos;
    /// When set and active, the finger points at this rectangle (navigation still measures from the item).
    engine::Ref<engine::RectTransform> ForceFocusPos;
    bool IsShowEffect = true;
    /// The finger glides here (true) or jumps (false, once).
    bool UseLerpEffect = true;
    bool IgnoreAlpha = false;
    float DisWeight = 1;
    float AngleWeight = 1;
    float RootWeight = 0;
    /// A candidate must lie more than this cosine inside the arrow's direction.
    float Dot = 0.2f;
    bool DisableLeft = false;
    engine::Ref<FocusItem> Left;
    bool DisableRight = false;
    engine::Ref<FocusItem> Right;
    bool DisableUp = false;
    engine::Ref<FocusItem> Up;
    bool DisableDown = false;
    engine::Ref<FocusItem> Down;
    std::function<void()> OnLoseFocus = [] {};
    std::function<void()> OnGetFocus = [] {};
    bool isActive = true;

    static void Describe(engine::Reflect<FocusItem>& r);

    ~FocusItem() override;

    // ---- overridable steps ----
    virtual void OnLostFocuse();
    virtual void FindRoot();
    void Awake() override;
    virtual void DoPointerClick();
    virtual void OnPointerUp();
    /// Whether it can take the focus now: a tappable, not greyed image (if any), visible unless IgnoreAlpha,
    /// active and enabled, and not switched off by SetIsActive(false).
    virtual bool IsActive() const;
    virtual void SetIsActive(bool value) { isActive = value; }
    /// The best candidate in world direction `dir`, or null.
    virtual FocusItem* Search(engine::Vector3 dir, const FocusList* list);
    void OnDestroy() override;
    virtual void OnPointerDown() {}
    void OnEnable() override;
    virtual void OnFocused();
    /// The neighbour an arrow leads to; the item itself when there is none.
    virtual FocusItem* Get(FocusDirType dir, const FocusList* list);
    void OnDisable() override;
    /// The world point between the rectangle's bottom-left and top-right corners, plus OffsetPos.
    virtual engine::Vector3 GetFocusPos(bool ignorePos) const;

    void HoldFirst();
    void ReleaseFirst();
    /// The preferred-focus key: the names of the root, the grandparent, the parent and the element.
    std::string EncodeString() const;
    /// The point the search measures from: GetFocusPos(true) in units of 100 canvas pixels (on an overlay
    /// canvas the world is in screen pixels).
    engine::Vector3 SearchPos() const;

    static engine::Vector3 DirVector(FocusDirType dir);

protected:
    /// The base search with the cone, the alignment rule and its bonus replaceable.
    struct SearchRules {
        float minDot;
        std::function<float(FocusItem* candidate, float dot, float near)> bonus;
    };
    FocusItem* SearchWith(engine::Vector3 dir, const FocusList* list, const SearchRules& rules);
    /// The explicit neighbour and the disable flag of a direction.
    bool Disabled(FocusDirType dir) const;
    FocusItem* Explicit(FocusDirType dir) const;
    /// The base Get after the disable flag, with the explicit neighbour given.
    FocusItem* SearchOrSelf(FocusDirType dir, const FocusList* list);
    bool SameParentOrChild(const FocusItem* candidate) const;

private:
    engine::Coroutine Register();
    int sceneLoadedId_ = 0;
    bool registering_ = false;
};

}  // namespace Tessel::Focus
