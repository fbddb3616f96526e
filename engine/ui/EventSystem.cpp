/*
 * Turns touch or mouse input into pointer, drag, scroll and selection events on game objects. An
 * input-phase hook calls Process on the current system, which feeds each pointer to
 * ProcessPointer; that raycasts once, then handles enter and exit, press, drag and release in this
 * order. What must last between frames sits in the PointerEventData kept per pointer id and in
 * held_, with -1 standing for the mouse. Handlers may destroy objects, so targets are held as Ref
 * and fetched again after handlers have run.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <functional>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"

namespace engine {

namespace {

std::vector<Ref<EventSystem>>& Systems() {
    // Allocated once and not freed, so the list stays usable while other statics are being
    // destroyed.
    static auto* v = new std::vector<Ref<EventSystem>>();
    return *v;
}

/// Calls `fn` on every enabled component of `go` itself that is an H; returns how many.
template <class H>
int Execute(GameObject* go, const char* what, const std::function<void(H&)>& fn) {
    if (!go) return 0;
    // Targets are gathered before the first call, so a handler that adds or removes components
    // does not disturb the loop. Each one is looked up and checked for being enabled just before
    // its turn, since an earlier handler may have changed that.
    std::vector<Ref<Component>> targets;
    for (size_t i = 0; i < go->ComponentCount(); ++i)
        if (go->ComponentAt(i)->template As<H>()) targets.emplace_back(go->ComponentAt(i));
    int n = 0;
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c) continue;
        if (c->IsBehaviour() && !static_cast<Behaviour*>(c)->isActiveAndEnabled()) continue;
        ++n;
        World::Guard(what, go->name, [&] { fn(*c->template As<H>()); });
    }
    return n;
}

/// Executes on the first handler object from `go` upwards; returns that object.
template <class H>
GameObject* ExecuteHierarchy(GameObject* go, const char* what, const std::function<void(H&)>& fn) {
    // Null means no object from go upwards has a handler of this kind, and nothing is called.
    GameObject* handler = EventSystem::GetEventHandler<H>(go);
    if (handler) Execute<H>(handler, what, fn);
    return handler;
}

// Two presses on the same object count as a series only if the gap between them is shorter than
// this.
constexpr float kDoubleClickTime = 0.3f;

}  // namespace

EventSystem* EventSystem::current() {
    // The list is in order of enabling, so the system enabled longest ago wins and the others stay
    // idle until it is disabled.
    for (auto& ref : Systems())
        if (EventSystem* s = ref.Get(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& v = Systems();
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<EventSystem>& r) { return !r; }), v.end());
    v.emplace_back(this);
    Input::Attach();  // input is built before we read it
    // The hook holds a Ref and not a bare pointer, so it does nothing once the system is gone.
    // Every enabled system has a hook, and the test against current() lets just one of them
    // process the frame.
    Ref<EventSystem> self(this);
    hookId_ = World::Current().AddHook(FramePhase::Input, [self] {
        EventSystem* s = self.Get();
        if (s && current() == s) s->Process();
    });
}

void EventSystem::OnDisable() {
    auto& v = Systems();
    v.erase(std::remove_if(v.begin(), v.end(), [this](const Ref<EventSystem>& r) { return !r || r == this; }),
            v.end());
    if (hookId_) World::Current().RemoveHook(hookId_);
    // Zero marks that no hook is held, so a later disable does not remove one twice.
    hookId_ = 0;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Selection changes asked for by the select and deselect handlers are dropped, which keeps the
    // two calls below from nesting.
    if (selecting_) return;  // a select handler selecting again
    if (selected_ == go) return;
    selecting_ = true;
    GameObject* old = selected_.Get();
    // Set before the handlers run, so a handler that asks for the selection already sees the new
    // object.
    selected_ = go;
    Execute<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(go, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    RaycastUi(screenPoint, results, false);
    RaycastWorld(screenPoint, results);
}

RaycastResult EventSystem::RaycastTop(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    RaycastUi(screenPoint, hits, true);
    // The world is searched only when no UI was hit, so a graphic hides the colliders behind it.
    if (hits.empty()) RaycastWorld(screenPoint, hits);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::RaycastUi(Vector2 screenPoint, std::vector<RaycastResult>& results, bool topOnly) {
    std::vector<Canvas*> canvases = UiSystem::Get().SortingCanvases();
    // The list is in drawing order, so walking it backwards meets the topmost canvas first and its
    // hits come first in the results.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        auto* raycaster = (*it)->GetComponent<GraphicRaycaster>();
        if (raycaster && raycaster->isActiveAndEnabled()) raycaster->Raycast(screenPoint, results);
        if (topOnly && !results.empty()) return;  // the canvases below are under this hit
    }
}

void EventSystem::RaycastWorld(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    // World objects under the main camera, after every UI hit.
    if (Camera* cam = Camera::main()) {
        Vector3 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        for (Collider2D* col : Physics2D::OverlapPointAll({world.x, world.y})) {
            RaycastResult r;
            r.gameObject = col->gameObject();
            r.screenPosition = screenPoint;
            // The hit point takes its depth from the collider, as the overlap test uses x and y
            // alone.
            r.worldPosition = {world.x, world.y, col->transform()->position().z};
            results.push_back(r);
        }
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() && pointerId != -1) return false;  // that finger is not down
    // A known pointer uses the position stored when it was last processed; the mouse reads Input
    // directly if it has no record yet.
    Vector2 pos = it != pointers_.end() ? it->second.position : Vector2(Input::mousePosition());
    std::vector<RaycastResult> hits;
    RaycastUi(pos, hits, true);  // a world hit never comes first when a graphic is hit
    return !hits.empty() && hits.front().graphic.IsValid();
}

int EventSystem::ExecuteClick(GameObject* go, PointerEventData& data) {
    return Execute<IPointerClickHandler>(go, "OnPointerClick",
                                         [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void EventSystem::Process() {
    int touches = Input::touchCount();
    // The mouse is read only in frames without touches.
    if (touches > 0) {
        for (int i = 0; i < touches; ++i) {
            Touch t = Input::GetTouch(i);
            // Creates the record when a finger is first seen.
            PointerEventData& data = pointers_[t.fingerId];
            data.pointerId = t.fingerId;
            ProcessPointer(data, t.position, t.phase == TouchPhase::Began,
                           t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled, true);
            // The record goes with the finger, so a reused finger id starts afresh. The data
            // reference is dead after this line.
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) pointers_.erase(t.fingerId);
        }
    } else {
        PointerEventData& data = pointers_[-1];
        data.pointerId = -1;
        ProcessPointer(data, Vector2(Input::mousePosition()), Input::GetMouseButtonDown(0),
                       Input::GetMouseButtonUp(0), false);
        // Scrolling comes after ProcessPointer because it goes to the object found by this frame's
        // raycast.
        Vector2 scroll = Input::mouseScrollDelta();
        if (scroll.sqrMagnitude() > 0) {
            data.scrollDelta = scroll;
            ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(), "OnScroll",
                                             [&](IScrollHandler& h) { h.OnScroll(data); });
            // Cleared so that later events on this pointer do not carry an old scroll.
            data.scrollDelta = {};
        }
    }
}

void EventSystem::ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released,
                                 bool isTouch) {
    // A press starts with no movement. A new finger's record has no real earlier position, so
    // subtracting it would report a jump to the touch point.
    data.delta = pressed ? Vector2{} : position - data.position;
    data.position = position;
    data.button = PointerEventData::InputButton::Left;
    data.pointerCurrentRaycast = RaycastTop(position);
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();

    HandleEnterExit(data, over);
    if (pressed) Press(data, over);
    // Remembers across frames that a press was seen. A release without one is ignored, and
    // dragging needs it too.
    bool& held = held_[data.pointerId];
    if (pressed) held = true;
    if (held) Drag(data);
    if (released && held) {
        // The object is fetched again because the enter, press or drag handlers may have destroyed
        // the one in over.
        Release(data, data.pointerCurrentRaycast.gameObject.Get());
        held = false;
    }
    // A lifted finger no longer hovers over anything, so everything it entered is exited. The
    // mouse keeps its hover after a release.
    if (isTouch && released) {
        HandleEnterExit(data, nullptr);
        held_.erase(data.pointerId);
    }
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* over) {
    GameObject* old = data.pointerEnter.Get();
    if (old == over) return;
    // Objects under both stay entered; exit the old chain below the common part, enter the new one.
    std::vector<GameObject*> oldChain, newChain;
    for (Transform* t = old ? old->transform() : nullptr; t; t = t->parent())
        oldChain.push_back(t->gameObject());
    for (Transform* t = over ? over->transform() : nullptr; t; t = t->parent())
        newChain.push_back(t->gameObject());
    auto inChain = [](const std::vector<GameObject*>& chain, GameObject* g) {
        return std::find(chain.begin(), chain.end(), g) != chain.end();
    };
    // Moving from Root/Panel/A to Root/Panel/B exits A and enters B, while Root and Panel hear
    // nothing. Exits run from the innermost object outwards and enters from the outermost inwards.
    // Both lists are complete before the first handler runs.
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* g : oldChain)
        if (!inChain(newChain, g)) exits.emplace_back(g);
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!inChain(oldChain, *it)) enters.emplace_back(*it);
    data.pointerEnter = over;
    for (auto& g : exits)
        Execute<IPointerExitHandler>(g.Get(), "OnPointerExit",
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (auto& g : enters)
        Execute<IPointerEnterHandler>(g.Get(), "OnPointerEnter",
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Press(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    // Reset before the down handlers run, so OnPointerDown can switch it off and have Drag start
    // without waiting for the threshold.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    GameObject* selectable = GetEventHandler<ISelectHandler>(over);
    // A press outside the selected object, or on something that cannot be selected, clears the
    // selection. Nothing new is selected here; that is left to other callers of
    // SetSelectedGameObject.
    if (selectable != selected_.Get()) SetSelectedGameObject(nullptr);

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        over, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    GameObject* click = GetEventHandler<IPointerClickHandler>(over);
    // An object that handles clicks but not presses still becomes the pressed object, so it can
    // gather a click count.
    if (!pressed) pressed = click;

    float now = Time::unscaledTime();
    // The gap is measured from the previous press, not from the first: presses on one object at
    // 1.0, 1.2 and 1.45 count 1, 2 and 3, though the last comes 0.45 after the first.
    if (pressed && data.lastPress == pressed && now - data.clickTime < kDoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.lastPress = pressed;
    data.rawPointerPress = over;
    // Kept apart from pointerPress because the press and the click may be handled by different
    // objects up the hierarchy. Release compares this one.
    data.pointerClick = click;
    data.pointerDrag = GetEventHandler<IDragHandler>(over);
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        float moved = Vector2::Distance(data.position, data.pressPosition);
        // Distance is taken from the press point, not from the last frame, so slow movement adds
        // up. With a threshold of 10, a pointer 9 pixels away is still a press and one 10 pixels
        // away starts the drag.
        if (data.useDragThreshold && moved < static_cast<float>(pixelDragThreshold)) return;
        Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // The drag takes the press: whatever was pressed is released and will not be clicked.
        if (data.pointerPress.Get() && data.pointerPress.Get() != drag) {
            Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        // An object that handles both the drag and the click keeps its click even after being
        // dragged.
        if (data.pointerClick.Get() != drag) data.eligibleForClick = false;
    }
    // Can run in the same frame as OnBeginDrag, so the first drag movement is not lost. The target
    // is fetched again in case a handler above destroyed or cleared it.
    if (data.dragging && data.IsPointerMoving() && data.pointerDrag.Get())
        Execute<IDragHandler>(data.pointerDrag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, GameObject* over) {
    // The order is up, click, end of drag. The press fields are cleared only after all three, so
    // each handler can still read them, and dragging is still true in OnPointerUp after a drag.
    Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHere = GetEventHandler<IPointerClickHandler>(over);
    // Compares click handlers and not the objects hit, so pressing a button's label and releasing
    // on its icon still clicks the button. Releasing over another handler does not click.
    if (data.eligibleForClick && data.pointerClick.Get() && data.pointerClick.Get() == clickHere)
        ExecuteClick(clickHere, data);
    if (data.dragging && data.pointerDrag.Get())
        Execute<IEndDragHandler>(data.pointerDrag.Get(), "OnEndDrag",
                                 [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // The last pressed object, click time and click count are left alone, because the next press
    // needs them to continue a series.
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    data.pointerDrag = nullptr;
}

void EventSystem::Describe(Reflect<EventSystem>& r) {
    r.Base<Behaviour>();
    // The threshold is the only field described here; pointer records and the selection are
    // running state.
    r.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace engine
