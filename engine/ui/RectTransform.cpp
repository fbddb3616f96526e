/*
 * Keeps a UI rectangle's layout fields and its local position in agreement. Changes to fields flow
 * one way, through SyncSelf, which places the rect and then its children; changes to the local
 * position flow back through OnTransformChanged into the anchored position. The applied_ snapshot
 * holds the inputs last used, so a sync can stop where nothing differs. Parents must be settled
 * before children, because a child's place and size derive from the parent's rect.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Returns a reference, so the setters can write a single axis through it.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
bool SameRect(const Rect& a, const Rect& b) {
    return a == b;
}
}  // namespace

// ---- the parent and the sync
// --------------------------------------------------------------------------------

RectTransform::RectTransform() {
    isRect_ = true;
    ++revision_;  // not placed yet
}

RectTransform* RectTransform::rectParent() const {
    return Of(parent());
}

// Goes through rect(), so the parent's whole chain is synced first; SyncSelf reads CurrentRect
// instead because its parent is already settled.
Rect RectTransform::parentRect() const {
    RectTransform* p = rectParent();
    if (!p) return Rect{};
    return p->rect();
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    return {parent.x + parent.width * Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
            parent.y + parent.height * Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

// Under a parent 200 wide, anchors at 0.25 and 0.75 span 100, so a size delta of -20 gives a width
// of 80.
Vector2 RectTransform::Size(const Rect& parent) const {
    return {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// The local position is not compared here; moves arrive through OnTransformChanged. A new field
// that affects placement must be added here, to Applied and to Remember.
bool RectTransform::FieldsChanged(const Rect& parent) const {
    const Applied& a = applied_;
    return !everApplied_ || !(a.anchorMin == anchorMin_) || !(a.anchorMax == anchorMax_) ||
           !(a.pivot == pivot_) || !(a.sizeDelta == sizeDelta_) ||
           !(a.anchoredPosition == anchoredPosition_) || !SameRect(a.parent, parent);
}

// Must follow the placing, since the local position stored here is what OnTransformChanged later
// compares against.
void RectTransform::Remember(const Rect& parent) {
    applied_ =
        Applied{anchorMin_, anchorMax_, pivot_, sizeDelta_, anchoredPosition_, parent, localPosition()};
    everApplied_ = true;
}

void RectTransform::PlaceFromAnchored(const Rect& parent) {
    Vector2 ref = AnchorReference(parent);
    Vector3 lp = localPosition();
    // Without this flag, OnTransformChanged would take our own placement for a caller's move and
    // derive the anchored position from it again. The local z is kept.
    placing_ = true;
    SetLocalPosition({ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z});
    placing_ = false;
}

void RectTransform::SyncChildren() {
    for (Transform* c : children())
        if (auto* rt = Of(c)) rt->SyncSelf();
}

Rect RectTransform::CurrentRect() const {
    // Uses the parent rect from the last sync. A size of 100 by 50 with a centred pivot gives the
    // origin (-50, -25).
    Vector2 size = Size(applied_.parent);
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Assumes the parent is in step already.
void RectTransform::SyncSelf() {
    RectTransform* p = rectParent();
    Rect pr = p ? p->CurrentRect() : Rect{};
    // This also ends the recursion: a child whose fields and parent rect are unchanged does not go
    // on to its own children.
    if (!FieldsChanged(pr)) return;
    PlaceFromAnchored(pr);
    Remember(pr);
    SyncChildren();
}

// Const because reads apply pending field writes on demand.
void RectTransform::Sync() const {
    auto* self = const_cast<RectTransform*>(this);
    // Parents first: walk up to the root of the rect chain, then settle downwards.
    std::vector<RectTransform*> chain;
    for (RectTransform* t = self; t; t = t->rectParent()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncSelf();
}

void RectTransform::SyncTree() const {
    Sync();
    // SyncSelf stops at a rect already in step, so a pending write further down could be missed;
    // this walk visits every node. It also passes through transforms that are not rects, and
    // handles a parent before pushing its children.
    std::vector<const Transform*> stack{this};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        if (auto* rt = const_cast<RectTransform*>(Of(t))) rt->SyncSelf();
        for (Transform* c : t->children()) stack.push_back(c);
    }
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    // Keeping the world place means the new local position tells the anchored position; keeping local
    // values means the anchored position stays and the local position follows the new parent.
    if (worldPositionStays) {
        Vector3 lp = localPosition();
        Rect pr = parentRect();
        Vector2 ref = AnchorReference(pr);
        anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
        Remember(pr);
        SyncChildren();
    } else {
        // Only noted here; the next OnTransformChanged does the placing.
        keepAnchored_ = true;
    }
}

void RectTransform::OnTransformChanged() {
    if (placing_) return;
    Rect pr = parentRect();
    if (keepAnchored_) {
        keepAnchored_ = false;
        // Forces SyncSelf to place the rect even if the new parent's rect equals the old one and
        // no field differs.
        everApplied_ = false;
        SyncSelf();
        return;
    }
    Vector3 lp = localPosition();
    if (lp == applied_.local) {
        // Rotation or scale: the place is unchanged, but fields may have been written meanwhile.
        SyncSelf();
        return;
    }
    // A real move: the fields stay and the anchored position absorbs the difference.
    Vector2 ref = AnchorReference(pr);
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
    Remember(pr);
    SyncChildren();
}

// ---- reads
// ----------------------------------------------------------------------------------------------------

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

Rect RectTransform::rect() const {
    Sync();
    return CurrentRect();
}

// The lower left corner measured from the lower left anchor: an anchored position of 10, size
// delta 100 and pivot 0.5 give -40, and offsetMax gives 60.
Vector2 RectTransform::offsetMin() const {
    Sync();
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    Sync();
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.x, r.y, 0};
    corners[1] = {r.x, r.y + r.height, 0};
    corners[2] = {r.x + r.width, r.y + r.height, 0};
    corners[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

// ---- writes
// ---------------------------------------------------------------------------------------------------

void RectTransform::SetAnchorMin(Vector2 v) {
    // Settles the parents and earlier direct writes first, as SyncSelf below assumes; the other
    // setters do the same.
    Sync();
    anchorMin_ = v;
    SyncSelf();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    anchorMax_ = v;
    SyncSelf();
}

void RectTransform::SetPivot(Vector2 v) {
    Sync();
    pivot_ = v;
    SyncSelf();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    sizeDelta_ = v;
    SyncSelf();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchoredPosition_ = v;
    SyncSelf();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Sync();
    // Moves the lower left corner and leaves the upper right one in place. Going from -40 to -20
    // with anchored position 10, size delta 100 and pivot 0.5 gives size delta 80 and position 20,
    // so offsetMax is still 60.
    Vector2 delta = v - (anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_));
    sizeDelta_ -= delta;
    anchoredPosition_ += Vector2::Scale(delta, Vector2{1 - pivot_.x, 1 - pivot_.y});
    SyncSelf();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Sync();
    // The mirror case: the size grows by delta, and the pivot's share of it moves the position so
    // that offsetMin holds.
    Vector2 delta = v - (anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1 - pivot_.x, 1 - pivot_.y}));
    sizeDelta_ += delta;
    anchoredPosition_ += Vector2::Scale(delta, pivot_);
    SyncSelf();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    int a = static_cast<int>(axis);
    float parentSize = a == 0 ? applied_.parent.width : applied_.parent.height;
    // Solves Size for the delta: 150 wide under a parent of 200 with anchors 0.5 apart needs 50.
    // The Sync above makes applied_.parent current.
    At(sizeDelta_, a) = size - parentSize * (At(anchorMax_, a) - At(anchorMin_, a));
    SyncSelf();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    At(anchorMin_, a) = anchor;
    At(anchorMax_, a) = anchor;
    At(sizeDelta_, a) = size;
    float p = At(pivot_, a);
    // Insets point inwards, so they are negative from the top or right: inset 10, size 40 and
    // pivot 0.5 give -30 from the top and 30 from the left.
    At(anchoredPosition_, a) = end ? -inset - size * (1 - p) : inset + size * p;
    SyncSelf();
}

// The Touched callback raises revision(), which tells holders of a synced tree to sync again.
void RectTransform::Describe(Reflect<RectTransform>& r) {
    // Written by name, a field is out of step until the next sync.
    r.Field("anchorMin", &RectTransform::anchorMin_, &RectTransform::Touched)
        .Field("anchorMax", &RectTransform::anchorMax_, &RectTransform::Touched)
        .Field("pivot", &RectTransform::pivot_, &RectTransform::Touched)
        .Field("sizeDelta", &RectTransform::sizeDelta_, &RectTransform::Touched)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_, &RectTransform::Touched);
}

}  // namespace engine
