/*
 * Implements the life of a focusable element and the choice of its neighbour. Enabling starts the
 * Register coroutine, which finds the root and enters the item in the manager; disabling takes it
 * out. An arrow goes through Get: the disable flag, then the explicit neighbour, then a scored
 * search over the manager's list. The manager's canUpdate flag is shared by all items: Register
 * lowers it while waiting, and the registration callback, a cancelled wait or a click raises it.
 */
#include "ui/focus/FocusItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusTap.h"
#include "ui/widgets/UIGreyOut.h"

namespace Tessel::Focus {

void FocusItem::Describe(engine::Reflect<FocusItem>& r) {
    r.Base<engine::Behaviour>();
    r.Field("ForceFirstFocus", &FocusItem::ForceFirstFocus)
        .Field("FirstFocus", &FocusItem::FirstFocus)
        .Field("TraceFirstFocus", &FocusItem::TraceFirstFocus)
        .Field("Root", &FocusItem::Root)
        .Field("OffsetPos", &FocusItem::OffsetPos)
        .Field("ForceFocusPos", &FocusItem::ForceFocusPos)
        .Field("IsShowEffect", &FocusItem::IsShowEffect)
        .Field("UseLerpEffect", &FocusItem::UseLerpEffect)
        .Field("IgnoreAlpha", &FocusItem::IgnoreAlpha)
        .Field("DisWeight", &FocusItem::DisWeight)
        .Field("AngleWeight", &FocusItem::AngleWeight)
        .Field("RootWeight", &FocusItem::RootWeight)
        .Field("Dot", &FocusItem::Dot)
        .Field("DisableLeft", &FocusItem::DisableLeft)
        .Field("Left", &FocusItem::Left)
        .Field("DisableRight", &FocusItem::DisableRight)
        .Field("Right", &FocusItem::Right)
        .Field("DisableUp", &FocusItem::DisableUp)
        .Field("Up", &FocusItem::Up)
        .Field("DisableDown", &FocusItem::DisableDown)
        .Field("Down", &FocusItem::Down)
        .Field("isActive", &FocusItem::isActive);
    r.Method("DoPointerClick", &FocusItem::DoPointerClick);
}

FocusItem::~FocusItem() = default;

// ---- life ------------------------------------------------------------------------------------------------

void FocusItem::Awake() {
    // The handler holds a reference to the item and tests it, so a load after the item is gone
    // does nothing. An item that can take the focus registers again after each scene load.
    sceneLoadedId_ = engine::World::Current().sceneLoaded.Add(
        [self = engine::Ref<FocusItem>(this)](engine::Scene, engine::LoadSceneMode) {
            FocusItem* item = self.Get();
            if (item && item->IsActive()) item->StartCoroutine(item->Register(), "Register");
        });
}

void FocusItem::OnDestroy() {
    // An id of 0 means no subscription. The world may already be gone at shutdown, hence the
    // second test.
    if (sceneLoadedId_ && engine::World::HasCurrent())
        engine::World::Current().sceneLoaded.Remove(sceneLoadedId_);
    sceneLoadedId_ = 0;
}

void FocusItem::OnEnable() {
    StartCoroutine(Register(), "Register");
}

void FocusItem::OnDisable() {
    FocusManager* m = FocusManager::Existing();
    if (registering_) {
        // Disabled during its wait: the registration will not come, so the choice is not held back for it.
        registering_ = false;
        StopCoroutine("Register");
        if (m) m->canUpdate = true;
    }
    if (m) m->UnRegister(Root.Get(), this);
}

engine::Coroutine FocusItem::Register() {
    // Tells OnDisable that canUpdate is down on this item's account; without it a cancelled wait
    // would leave the flag lowered.
    registering_ = true;
    FocusManager::Ins()->canUpdate = false;
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    registering_ = false;
    // The root is looked up after the wait, so a parent set during those two frames counts.
    FindRoot();
    FocusManager::Ins()->Register(Root.Get(), this, [] { FocusManager::Ins()->canUpdate = true; });
}

void FocusItem::FindRoot() {
    // A root once set is kept, even if the element later moves under another one.
    if (!Root) Root = engine::Ref<FocusRoot>(gameObject()->GetComponentInParent<FocusRoot>());
}

// ---- focus and clicks ------------------------------------------------------------------------------------

void FocusItem::OnFocused() {
    if (OnGetFocus && FocusManager::Ins()->ClickEnable) OnGetFocus();
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void FocusItem::OnLostFocuse() {
    if (OnLoseFocus && FocusManager::Ins()->ClickEnable) OnLoseFocus();
}

void FocusItem::OnPointerUp() {
    DoPointerClick();
}

void FocusItem::DoPointerClick() {
    FocusManager* m = FocusManager::Ins();
    if (IsShowEffect && m->ClickEnable) {
        // As a tap: the element's button acts.
        FocusTap(gameObject());
    }
    // Runs even when the tap above was skipped: the item still becomes the preferred one.
    m->canUpdate = true;
    HoldFirst();
}

void FocusItem::HoldFirst() {
    FirstFocus = true;
    // ReleaseFirst builds the key afresh, so the names and parents it is made of must stay the
    // same in between for the entry to be found.
    if (TraceFirstFocus) FocusManager::Ins()->AddFirstFocus(EncodeString());
}

void FocusItem::ReleaseFirst() {
    FirstFocus = false;
    if (TraceFirstFocus) FocusManager::Ins()->RemoveFirstFocus(EncodeString());
}

std::string FocusItem::EncodeString() const {
    // A missing name (no root, no parent) counts as empty.
    std::string key = Root ? Root->gameObject()->name : std::string();
    // Root "Shop", grandparent "List", parent "Row" and element "Buy" give "ShopListRowBuy".
    engine::Transform* parent = transform()->parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    if (grand) key += grand->gameObject()->name;
    if (parent) key += parent->gameObject()->name;
    return key + gameObject()->name;
}

// ---- state and position ----------------------------------------------------------------------------------

bool FocusItem::IsActive() const {
    // An element without an image or canvas group passes the tests that need one. IgnoreAlpha
    // lifts just the two alpha tests; an image that is grey or takes no raycasts still bars the
    // focus.
    const engine::Image* image = GetComponent<engine::Image>();
    if (image && (!image->raycastTarget || TesselUI::UIGreyOut::IsGrey(image))) return false;
    if (!IgnoreAlpha) {
        if (image && image->color.a <= 0) return false;
        const engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
        if (group && group->alpha <= 0) return false;
    }
    return isActiveAndEnabled() && isActive;
}

engine::Vector3 FocusItem::GetFocusPos(bool ignorePos) const {
    const engine::RectTransform* rect = dynamic_cast<const engine::RectTransform*>(transform());
    if (!ignorePos && ForceFocusPos && ForceFocusPos->gameObject()->activeSelf()) rect = ForceFocusPos.Get();
    engine::Vector3 at = transform()->position();
    if (rect) {
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonal, so their mean is the centre: (100, 200) and (300, 260)
        // give (200, 230). Without a rectangle the transform's own position stands.
        at = (corners[0] + corners[2]) * 0.5f;
    }
    return at + engine::Vector3{OffsetPos.x, OffsetPos.y, 0};
}

engine::Vector3 FocusItem::SearchPos() const {
    engine::Vector3 at = GetFocusPos(true);
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
    // The root canvas's scale is world units per canvas pixel, whatever its render mode.
    float unit = canvas ? canvas->transform()->lossyScale().x * 100 : 1;
    // A canvas scaled to zero would otherwise cause a division by zero.
    if (unit <= 0) unit = 1;
    return at * (1 / unit);
}

// ---- the neighbour choice --------------------------------------------------------------------------------

engine::Vector3 FocusItem::DirVector(FocusDirType dir) {
    switch (dir) {
        case FocusDirType::Left:
            return {-1, 0, 0};
        case FocusDirType::Right:
            return {1, 0, 0};
        case FocusDirType::Up:
            return {0, 1, 0};
        case FocusDirType::Down:
            return {0, -1, 0};
    }
    // Reached only by a value outside the enum. The zero vector makes each dot 0, so the default
    // Dot of 0.2 lets no candidate through.
    return {};
}

bool FocusItem::Disabled(FocusDirType dir) const {
    switch (dir) {
        case FocusDirType::Left:
            return DisableLeft;
        case FocusDirType::Right:
            return DisableRight;
        case FocusDirType::Up:
            return DisableUp;
        case FocusDirType::Down:
            return DisableDown;
    }
    return false;
}

FocusItem* FocusItem::Explicit(FocusDirType dir) const {
    switch (dir) {
        case FocusDirType::Left:
            return Left.Get();
        case FocusDirType::Right:
            return Right.Get();
        case FocusDirType::Up:
            return Up.Get();
        case FocusDirType::Down:
            return Down.Get();
    }
    return nullptr;
}

FocusItem* FocusItem::Get(FocusDirType dir, const FocusList* list) {
    // Staying put here leaves the preferred-focus mark as it is.
    if (!list || Disabled(dir)) return this;
    // An explicit neighbour that can't take the focus now is passed over, and the search decides.
    if (FocusItem* next = Explicit(dir); next && next->IsActive()) {
        ReleaseFirst();
        return next;
    }
    return SearchOrSelf(dir, list);
}

FocusItem* FocusItem::SearchOrSelf(FocusDirType dir, const FocusList* list) {
    FocusItem* found = Search(DirVector(dir), list);
    // The mark is cleared whether or not the search found a neighbour.
    ReleaseFirst();
    return found ? found : this;
}

bool FocusItem::SameParentOrChild(const FocusItem* candidate) const {
    const engine::Transform* parent = candidate->transform()->parent();
    // True for a sibling or a direct child; two elements without a parent count as siblings.
    return parent == transform()->parent() || parent == transform();
}

FocusItem* FocusItem::Search(engine::Vector3 dir, const FocusList* list) {
    return SearchWith(dir, list,
                      {Dot, [this](FocusItem* candidate, float dot, float near) {
                           // Favours a close relative almost straight ahead (within about 8
                           // degrees). With DisWeight 1, near above 1.1 means closer than about 91
                           // canvas pixels: a sibling 80 pixels away scores 1.25 + 1 + 1500, far
                           // above ordinary candidates, while one 100 pixels away gets no bonus
                           // and scores 2.
                           return dot > 0.99f && near > 1.1f && SameParentOrChild(candidate) ? 1500.0f : 0.0f;
                       }});
}

// Scores each candidate by closeness plus alignment. With default weights, no bonus and a move
// right, an offset of (2, 0) scores 0.5 + 1 = 1.5 and beats (1, 1) with 0.71 + 0.71 = 1.41, though
// the latter is nearer. An offset of (0.5, 3) has a dot of 0.16 and falls outside the 0.2 cone.
FocusItem* FocusItem::SearchWith(engine::Vector3 dir, const FocusList* list, const SearchRules& rules) {
    if (!list) return nullptr;
    const engine::Vector3 own = SearchPos();
    FocusItem* best = nullptr;
    float bestScore = 0;
    for (const auto& ref : *list) {
        FocusItem* candidate = ref.Get();
        if (!candidate || candidate == this || !candidate->IsActive()) continue;
        const engine::Vector3 offset = candidate->SearchPos() - own;
        const float d = offset.magnitude();
        const float dot = d > 0 ? engine::Vector3::Dot(dir, offset * (1 / d)) : 0;
        if (dot <= rules.minDot) continue;
        // A coinciding candidate has dot 0, so the cone test has dropped it already unless minDot
        // is negative; this test then keeps the division below from a zero distance.
        if (d == 0) {
            engine::Debug::LogError("找到完全重合的点，跳过" + candidate->gameObject()->name);
            continue;
        }
        const float near = DisWeight / d;
        float score = near + AngleWeight * dot;
        score += rules.bonus(candidate, dot, near);
        // Two items without a root match as well.
        if (candidate->Root.Get() == Root.Get()) score += RootWeight;
        // Strictly above: ties keep the earlier candidate, and a score not above 0 never wins.
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace Tessel::Focus
