#pragma once
// What a pointer handler is told: where the pointer is and was pressed (screen pixels, origin bottom left),
// what it hit, and which objects hold its press and drag.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;  // null for a hit on a world collider
    int sortingOrder = 0;
    int depth = 0;  // draw index within its canvas
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return gameObject.IsValid(); }
};

struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    int pointerId = -1;  // -1 the mouse, else the touch's finger id
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;  // since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0;  // unscaled time of the last press
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press (gets the release)
    Ref<GameObject> rawPointerPress;  // what was hit at the press
    Ref<GameObject> pointerClick;     // the click handler found at the press
    Ref<GameObject> pointerDrag;      // the drag handler found at the press
    Ref<GameObject> lastPress;        // what took the previous press (double clicks)

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    void Use() { used = true; }
};

}  // namespace engine
