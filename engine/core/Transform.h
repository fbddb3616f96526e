#pragma once
// Transform: placement and hierarchy of a GameObject. Sibling order is draw order and game code reads it.
// Rotations are quaternions; the Euler angles last set are kept, so a tween from 0 to 360 reads 360.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    ~Transform() override = default;

    /// True for a RectTransform: UI code tells the kinds apart by this tag, without a cast.
    bool IsRect() const { return isRect_; }

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    /// Re-parents; with `worldPositionStays` the world placement is kept, else the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The i-th child; null outside 0..childCount-1.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by a "/"-separated path of names below this transform (inactive ones too); null if none.
    Transform* Find(const std::string& path) const;
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;

    // ---- local placement ----
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // ---- world placement ----
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// Product of the scales up the hierarchy (exact without rotated, non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }
    Vector3 TransformVector(Vector3 local) const;

    /// Moves by `delta` in world space (`relativeToSelf` false) or in this transform's own axes.
    void Translate(Vector3 delta, bool relativeToSelf = true);
    /// Rotates by Euler angles about the local axes.
    void Rotate(Vector3 degrees);
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

protected:
    /// Called after the local placement or the parent changed (RectTransform keeps its layout in step).
    /// OnParentChanged comes first, then OnTransformChanged.
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged(bool worldPositionStays) { (void)worldPositionStays; }
    bool isRect_ = false;  // set by RectTransform

private:
    friend class GameObject;
    friend class World;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localEuler_;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
