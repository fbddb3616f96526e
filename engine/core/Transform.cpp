/*
 * Keeps the transform tree and converts between local and world placement. Only local values are
 * stored: world values are worked out on each call by walking up the parents, and world setters
 * convert into the parent's space before storing. A transform is listed either in its parent's
 * children or, without a parent, among the World's roots, and re-parenting must update both sides.
 * Placement setters end in OnTransformChanged, which is called on this transform and not on its
 * children.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A scale of zero cannot be inverted; the axis yields 0 so that no infinity or NaN spreads through
// the hierarchy.
float SafeDiv(float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; }
}  // namespace

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would make the upward walks in root, IsChildOf and position endless.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Debug::LogError("Cannot make " + name() + " a child of its own descendant");
        return;
    }
    Vector3 worldPos;
    Quaternion worldRot;
    Vector3 worldScale;
    // World values must be read while the old parent is still linked, since they are computed
    // through it.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    // Also read before relinking, because the new parent may change it; the World gets the old
    // state at the end.
    bool wasActive = gameObject()->activeInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        // Relies on this transform being in its parent's list; find must not return end here.
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        World::Current().RemoveRoot(gameObject());
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        World::Current().AddRoot(gameObject());
    }
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(worldPos);
            // The setter also recomputes localEuler_, so Euler angles set earlier are replaced
            // when the world placement is kept.
            SetLocalRotation(parent_->rotation().Inverse() * worldRot);
            Vector3 ps = parent_->lossyScale();
            // Reverses lossyScale per axis: a world scale of 6 under a parent of scale 2 becomes a
            // local 3.
            localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
        } else {
            localPosition_ = worldPos;
            SetLocalRotation(worldRot);
            localScale_ = worldScale;
        }
    }
    OnParentChanged(worldPositionStays);
    OnTransformChanged();
    World::Current().OnHierarchyChanged(gameObject(), wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (parent_) {
        list = &parent_->children_;
    } else {
        for (GameObject* go : World::Current().Roots()) roots.push_back(go->transform());
        list = &roots;
    }
    // A linear search, and for a root the list is copied first, so avoid calling this in tight
    // loops.
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        World::Current().SetRootIndex(gameObject(), index);
        return;
    }
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // The index counts positions after the removal: in A, B, C, moving A to 1 gives B, A, C.
    // Clamping to the shortened size lets a large index append.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts are skipped, so "a//b" and "/a/b/" both mean "a/b".
        if (!part.empty()) {
            const Transform* found = nullptr;
            // The first child with the name wins, in sibling order. There is no backtracking if a
            // later part is missing below it.
            for (Transform* c : at->children_)
                if (c->gameObject()->name == part) {
                    found = c;
                    break;
                }
            at = found;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // An empty path returns this transform, but a path of slashes alone, such as "/", returns
    // null.
    return const_cast<Transform*>(at == this && !path.empty() ? nullptr : at);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    OnTransformChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    localEuler_ = q.eulerAngles();
    OnTransformChanged();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    // Keeps the degrees as given instead of deriving them from the quaternion, as SetLocalRotation
    // does.
    localEuler_ = degrees;
    localRotation_ = Quaternion::Euler(degrees);
    OnTransformChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    OnTransformChanged();
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q); }

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Order matters: scale, then rotate, then move. Unrotated at x 5 with scale 2, local x 1 gives
    // 7.
    Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the outermost parent first, then each step in reverse: (7 - 5) / 2 gives 1 again.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 v = localRotation_.Inverse() * (inParent - localPosition_);
    return {SafeDiv(v.x, localScale_.x), SafeDiv(v.y, localScale_.y), SafeDiv(v.z, localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 local) const {
    // The difference cancels the positions, leaving rotation and scale.
    return TransformPoint(local) - TransformPoint(Vector3::zero());
}

void Transform::Translate(Vector3 delta, bool relativeToSelf) {
    // Only rotation is applied, so the distance moved is in world units whatever the scale.
    if (relativeToSelf) delta = rotation() * delta;
    SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 degrees) {
    // Adds to the stored angles without wrapping: 350 plus 20 stays 370.
    Vector3 e = localEuler_ + degrees;
    SetLocalEulerAngles(e);
}

}  // namespace engine
