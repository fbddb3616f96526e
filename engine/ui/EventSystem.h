#pragma once
// EventSystem: turns this frame's pointer input into UI events, in the World's input phase right after
// Input is built. One per scene; `current()` is the one that dispatches.
//
// Each frame, per pointer (the touches when there are any, else the mouse's left button): hit test (UI
// graphics of canvases with a GraphicRaycaster, topmost first: overlay canvases over camera canvases, higher
// sortingOrder first, then the last drawn; after them the 2D colliders of world objects under the main
// camera), enter/exit, press, drag (begin once the pointer moved `pixelDragThreshold` pixels, then drag, then
// end at the release), release, click, scroll. A handler is looked for on the hit object and then its
// parents; the release goes to the object that took the press; a click only comes when the release is on the
// same click handler and no drag took the press away. Pressing elsewhere than the selected object deselects
// it. Handlers' exceptions are logged and the dispatch goes on.

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;

    static void Describe(Reflect<EventSystem>& r);

    /// The dispatching event system, or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    /// Selects `go` (null clears), sending deselect to the old one and select to the new one.
    void SetSelectedGameObject(GameObject* go);

    /// Every hit at `screenPoint`, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    /// The topmost hit at `screenPoint` (the first of RaycastAll), or an empty result. The world's colliders
    /// are only asked when no UI graphic is hit, since every UI hit comes before them.
    RaycastResult RaycastTop(Vector2 screenPoint) const;
    /// Whether the mouse (pointerId -1) or that touch is over a UI graphic that takes touches. World
    /// colliders do not count, so game code can tell touches meant for the UI from touches on the board.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // ---- sending events by hand (focus navigation, tests) ----
    /// Calls OnPointerClick on every enabled click handler of `go` itself; returns how many took it.
    static int ExecuteClick(GameObject* go, PointerEventData& data);
    /// The first object from `go` upwards with an enabled handler of kind H, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go);

    void OnEnable() override;
    void OnDisable() override;

    /// One frame of dispatch (run by the input-phase hook).
    void Process();

private:
    static void RaycastUi(Vector2 screenPoint, std::vector<RaycastResult>& results, bool topOnly);
    static void RaycastWorld(Vector2 screenPoint, std::vector<RaycastResult>& results);
    void ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released, bool isTouch);
    void HandleEnterExit(PointerEventData& data, GameObject* over);
    void Press(PointerEventData& data, GameObject* over);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, GameObject* over);

    std::map<int, PointerEventData> pointers_;
    std::map<int, bool> held_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    int hookId_ = 0;
};

// ---- template definitions ----

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        GameObject* o = t->gameObject();
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (!c->template As<H>()) continue;
            if (c->IsBehaviour() && !static_cast<Behaviour*>(c)->isActiveAndEnabled()) continue;
            return o;
        }
    }
    return nullptr;
}

}  // namespace engine
