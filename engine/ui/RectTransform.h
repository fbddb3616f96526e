#pragma once
// RectTransform: the transform of UI objects. Its rectangle is placed against the parent's rectangle by
// anchors (normalised points of the parent rect), a pivot (normalised point of its own rect), a size delta
// (its size minus the anchors' span) and an anchored position (pivot minus the anchors' reference point).
// The local position follows from those and the parent's rect; setting the local position moves the
// anchored position. A parent that is not a RectTransform counts as an empty rect at its origin.
//
// Fields written directly (templates, tweens through reflection) are picked up at the next call on this
// RectTransform or at the canvas update before rendering; setters apply at once, children included.

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform();
    ~RectTransform() override = default;

    /// `t` as a RectTransform, or null (a type tag, no cast).
    static RectTransform* Of(Transform* t) {
        return t && t->IsRect() ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Of(const Transform* t) {
        return t && t->IsRect() ? static_cast<const RectTransform*>(t) : nullptr;
    }
    /// Counts the events that leave a rect out of step with its fields until the next sync: a rect made, a
    /// field written by name. Setters, moves and re-parenting bring the rect and those below it in step at
    /// once, so they leave a synced tree synced. While this stands still, a synced tree needs no sync.
    static uint64_t revision() { return revision_; }

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    /// Keeps the anchored position, so the rect moves around the pivot's place.
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    /// The rect in local space: its origin is the pivot.
    Rect rect() const;
    /// Corners in local space at z 0: bottom left, top left, top right, bottom right.
    void GetLocalCorners(Vector3 corners[4]) const;
    /// The same corners in world space.
    void GetWorldCorners(Vector3 corners[4]) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rect to one parent edge at `inset` from it, `size` long (layout groups use this).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The parent's rect, or an empty rect when the parent is not a RectTransform.
    Rect parentRect() const;
    /// Applies directly written fields now (normally done on demand).
    void Sync() const;
    /// Syncs this rect and every RectTransform below it.
    void SyncTree() const;

    static void Describe(Reflect<RectTransform>& r);

protected:
    void OnTransformChanged() override;
    void OnParentChanged(bool worldPositionStays) override;

private:
    struct Applied {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect parent;
        Vector3 local;
    };
    static void Touched(RectTransform&) { ++revision_; }
    RectTransform* rectParent() const;
    Vector2 AnchorReference(const Rect& parent) const;
    Vector2 Size(const Rect& parent) const;
    Rect CurrentRect() const;  // without syncing
    bool FieldsChanged(const Rect& parent) const;
    void SyncSelf();
    void PlaceFromAnchored(const Rect& parent);
    void Remember(const Rect& parent);
    void SyncChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;

    Applied applied_{};
    bool everApplied_ = false;
    bool placing_ = false;       // our own SetLocalPosition, not a caller's
    bool keepAnchored_ = false;  // set by a re-parent that keeps local values
    static inline uint64_t revision_ = 1;
};

}  // namespace engine
