#pragma once
// TransformExtensionMethods: small operations on an object's transform. Axis setters read the vector,
// replace one component and write it back. All take the transform first and ignore a null one.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace TesselUI {

class TransformExtensionMethods {
public:
    using Transform = engine::Transform;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static void SetPositionX(Transform* t, float v);
    static void SetPositionY(Transform* t, float v);
    static void SetPositionZ(Transform* t, float v);
    static void SetLocalPositionX(Transform* t, float v);
    static void SetLocalPositionY(Transform* t, float v);
    static void SetLocalPositionZ(Transform* t, float v);
    static void SetEulerAngleX(Transform* t, float v);
    static void SetEulerAngleY(Transform* t, float v);
    static void SetEulerAngleZ(Transform* t, float v);
    static void SetLocalEulerAngleX(Transform* t, float v);
    static void SetLocalEulerAngleY(Transform* t, float v);
    static void SetLocalEulerAngleZ(Transform* t, float v);
    static void SetLocalScaleX(Transform* t, float v);
    static void SetLocalScaleY(Transform* t, float v);
    static void SetLocalScaleZ(Transform* t, float v);
    /// Local scale (s, s, s).
    static void SetUniformLocalScale(Transform* t, float uniformScale);
    /// Local position 0, rotation identity, scale 1.
    static void ResetLocal(Transform* t);

    /// The first active transform in depth-first order from `t` itself whose object is named `name`.
    static Transform* FindInAllChild(Transform* t, const std::string& name);
    /// The same for names containing `name`.
    static Transform* FindInAllChildFuzzy(Transform* t, const std::string& name);
    /// The child at `name` (a path with "/" works too), else a new empty object of that name under `t`
    /// with a reset local placement.
    static Transform* FindOrCreate(Transform* t, const std::string& name);
    /// Destroys the objects of all direct children at the end of the frame.
    static void DestroyAllChildren(Transform* t);

    /// The screen point (pixels, origin bottom left) of the world position through the main camera;
    /// (0, 0) without a camera.
    static Vector2 ScreenPos(Transform* t);
    /// ScreenPos over the screen's width and height.
    static Vector2 ScreenPosRate(Transform* t);

    /// Sets the local scale so that the world scale is 1 on each axis (unrotated hierarchies) and returns
    /// it. An axis on which an ancestor's scale is 0 cannot be made up for and stays 1.
    static Vector3 CounteractLocalScale(Transform* t);
    /// `scale` divided by the product of the local scales of all ancestors of `t`; an axis with a zero
    /// among them keeps its `scale` component.
    static Vector3 CounteractLocalScaleRecursion(Transform* t, Vector3 scale);
};

}  // namespace TesselUI
