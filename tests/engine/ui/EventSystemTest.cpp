// Pointer event routing: hit order, press/release/click pairing, pass-through, drag order, scroll views.

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// One list shared by all the recording behaviours, so the order of events across different objects
// can be compared. Being static it outlives each test; RoutingTest clears it on construction, and
// tests clear it again between steps.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

/// Records every pointer event it gets as "<object>:<event>".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    bool dragging = true;  // take drags
    // Entries carry only the object's name, so objects in one test need different names to be told
    // apart.
    void Note(const std::string& what) { Log().push_back(name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnScroll(PointerEventData& d) override {
        // Only the vertical part is noted, cut to a whole number: a delta of {0, 2} becomes
        // "scroll 2", and 0.5 would read as 0.
        Note("scroll " + std::to_string(static_cast<int>(d.scrollDelta.y)));
    }
};

/// Takes clicks only.
class ClickOnly : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { Log().push_back(name() + ":click"); }
};

// Press, Move and Release each set the input state and then run exactly one frame, so a sequence
// of calls is a sequence of frames and the log can be checked between them.
struct RoutingTest : UiFixture {
    RoutingTest() { Log().clear(); }
    Recorder* RecorderAt(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        // The Image makes the object something a raycast can hit; the recorder beside it then
        // receives the events. When overlapping objects are made in turn, the later one is drawn,
        // and hit, on top.
        Image* img = ImageAt(name, centre, size, parent);
        return img->gameObject()->AddComponent<Recorder>();
    }
    void Press(Vector2 at) {
        InputDevice::MouseMove(at);
        InputDevice::MouseButton(0, true);
        h.Step();
    }
    void Move(Vector2 at) {
        InputDevice::MouseMove(at);
        h.Step();
    }
    void Release(Vector2 at) {
        // The move and the lift fall in the same frame. A release far from the press can therefore
        // produce begin, drag, up and end all in one step.
        InputDevice::MouseMove(at);
        InputDevice::MouseButton(0, false);
        h.Step();
    }
    using Strings = std::vector<std::string>;
};

TEST_F(RoutingTest, TopmostGraphicWinsByDrawOrderAndCanvasOrder) {
    RecorderAt("under", {300, 300}, {200, 200});
    RecorderAt("over", {300, 300}, {100, 100});
    Click({300, 300});
    EXPECT_EQ(Log(), (Strings{"over:down", "over:up", "over:click"}));
    Log().clear();
    Click({370, 300});  // outside "over", inside "under"
    EXPECT_EQ(Log(), (Strings{"under:down", "under:up", "under:click"}));

    GameObject* popupRoot = GameObject::CreateWith<RectTransform>("Popup");
    auto* popup = popupRoot->AddComponent<Canvas>();
    // The popup gets its own raycaster, as hits are collected per canvas. The sorting order then
    // decides between canvases before the draw order inside them matters.
    popupRoot->AddComponent<GraphicRaycaster>();
    popup->sortingOrder = 10;
    RecorderAt("popup", {300, 300}, {50, 50}, popupRoot->transform());
    Log().clear();
    Click({300, 300});
    EXPECT_EQ(Log(), (Strings{"popup:down", "popup:up", "popup:click"})) << "a higher canvas is on top";
    // The popup is still under the pointer but now ranks below the fixture's canvas, so "over"
    // wins again.
    popup->sortingOrder = -1;
    Log().clear();
    Click({300, 300});
    EXPECT_EQ(Log(), (Strings{"over:down", "over:up", "over:click"}));
}

TEST_F(RoutingTest, ReleaseGoesToThePressedObjectAndClicksOnlyOnIt) {
    RecorderAt("a", {200, 200}, {100, 100});
    RecorderAt("b", {600, 200}, {100, 100});
    Press({200, 200});
    Release({600, 200});  // far enough to be a drag, which "a" also takes
    // Up is sent before end, and both go to "a" although the pointer is over "b". The drag also
    // rules out a click.
    EXPECT_EQ(Log(), (Strings{"a:down", "a:begin", "a:drag", "a:up", "a:end"})) << "no click on either";
    Log().clear();
    // Without a drag handler: the release still goes to the pressed object, and no click.
    GameObject* c = ImageAt("c", {200, 600}, {100, 100})->gameObject();
    // Implements no drag interfaces, so the same long movement cannot become a drag, and the
    // pairing of press and release can be seen on its own.
    class DownUp : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
    public:
        void OnPointerDown(PointerEventData&) override { Log().push_back("c:down"); }
        void OnPointerUp(PointerEventData&) override { Log().push_back("c:up"); }
        void OnPointerClick(PointerEventData&) override { Log().push_back("c:click"); }
    };
    c->AddComponent<DownUp>();
    Press({200, 600});
    Release({600, 200});
    EXPECT_EQ(Log(), (Strings{"c:down", "c:up"}));
    Log().clear();
    Press({200, 600});
    // 30 pixels is well past the drag threshold, but nothing here takes drags. The click then
    // depends only on whether the release lands on the pressed object, which spans x 150 to 250.
    Move({230, 600});
    Release({205, 600});  // wandered, but released on it
    EXPECT_EQ(Log(), (Strings{"c:down", "c:up", "c:click"}));
}

TEST_F(RoutingTest, HandlersBubbleToTheFirstParentThatHasThem) {
    GameObject* parent = ImageAt("parent", {500, 500}, {300, 300})->gameObject();
    parent->AddComponent<ClickOnly>();
    // The icon is the topmost hit but cannot handle the click, so the search goes up to its
    // parent. Without that step the icon would swallow the click.
    ImageAt("icon", {500, 500}, {50, 50}, parent->transform());  // no handlers of its own
    Click({500, 500});
    EXPECT_EQ(Log(), (Strings{"parent:click"}));
    Log().clear();
    // A click reaches every click handler of that one object.
    parent->AddComponent<ClickOnly>();
    Click({500, 500});
    EXPECT_EQ(Log(), (Strings{"parent:click", "parent:click"}));
}

TEST_F(RoutingTest, TouchesPassThroughNonTargetsNonBlockingGroupsAndMasks) {
    RecorderAt("below", {500, 500}, {400, 400});
    Image* cover = ImageAt("cover", {500, 500}, {400, 400});
    cover->gameObject()->AddComponent<Recorder>();
    struct Case {
        const char* name;
        std::function<void()> setUp, undo;
    };
    // Declared before the table because the lambdas capture it by reference: setUp stores the
    // component it adds, and undo destroys that same one.
    CanvasGroup* group = nullptr;
    const Case cases[] = {
        {"not a raycast target", [&] { cover->raycastTarget = false; }, [&] { cover->raycastTarget = true; }},
        {"group does not block",
         [&] {
             // The group is added for this case only. It is destroyed immediately, not at a later
             // point, since the next click follows at once and must hit the cover again.
             group = cover->gameObject()->AddComponent<CanvasGroup>();
             group->blocksRaycasts = false;
         },
         [&] { DestroyImmediate(group); }},
        {"inactive", [&] { cover->gameObject()->SetActive(false); },
         [&] { cover->gameObject()->SetActive(true); }},
        {"graphic disabled", [&] { cover->SetEnabled(false); }, [&] { cover->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        c.setUp();
        Log().clear();
        Click({500, 500});
        EXPECT_EQ(Log(), (Strings{"below:down", "below:up", "below:click"})) << c.name;
        // Undoing and clicking again proves that the cover was what blocked the click, and returns
        // the scene to its starting state for the next case.
        c.undo();
        Log().clear();
        Click({500, 500});
        EXPECT_EQ(Log(), (Strings{"cover:down", "cover:up", "cover:click"})) << c.name << " undone";
    }
    // Outside a mask its children cannot be hit.
    GameObject* window = Node("window", {500, 900}, {100, 100});
    window->AddComponent<RectMask2D>();
    // The child spans x 300 to 700 but its mask only 450 to 550. The click at 650 is on the child
    // and outside the mask. The "below" and "cover" objects end at y 700, so nothing else can log
    // at y 900.
    RecorderAt("inside", {500, 900}, {400, 100}, window->transform());
    Log().clear();
    Click({650, 900});
    EXPECT_TRUE(Log().empty());
    Click({520, 900});
    EXPECT_EQ(Log(), (Strings{"inside:down", "inside:up", "inside:click"}));
    EXPECT_TRUE(h.log().Entries().empty() || !h.log().Contains("Exception"));
}

// The first move past the threshold sends both begin and drag in one frame. The moves to 520 and
// 540 and the movement within the release to 560 make three drags, while the still frame adds
// none. A click never follows.
TEST_F(RoutingTest, DragBeginsPastTheThresholdThenDragsThenEnds) {
    RecorderAt("knob", {500, 500}, {100, 100});
    Press({500, 500});
    Move({505, 500});  // under the 10 pixel threshold
    EXPECT_EQ(Log(), (Strings{"knob:down"}));
    Move({520, 500});
    Move({540, 500});
    h.Step();  // no movement: no drag event
    Release({560, 500});
    EXPECT_EQ(Log(), (Strings{"knob:down", "knob:begin", "knob:drag", "knob:drag", "knob:drag", "knob:up",
                              "knob:end"}));
}

TEST_F(RoutingTest, ScrollGoesToTheHandlerUnderTheMouse) {
    RecorderAt("list", {500, 500}, {100, 100});
    // No button is pressed: the mouse position alone picks the receiver of the wheel.
    InputDevice::MouseMove({500, 500});
    InputDevice::Scroll({0, 2});
    h.Step();
    EXPECT_EQ(Log(), (Strings{"list:scroll 2"}));
}

TEST_F(RoutingTest, PressingElsewhereDeselectsAndExceptionsAreContained) {
    GameObject* b = ImageAt("button", {300, 300}, {100, 100})->gameObject();
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] {
        // Counted before the throw, so the test can tell a listener that ran and failed from one
        // that never ran.
        ++clicks;
        throw std::runtime_error("listener failure");
    });
    Click({300, 300});
    EXPECT_EQ(clicks, 1);
    // The exception must not cut the event handling short: the button still ends up selected, and
    // the message goes to the log.
    EXPECT_EQ(events->currentSelectedGameObject(), b);
    EXPECT_TRUE(h.log().Contains("listener failure"));
    // This object takes pointer events but is not a Button, so pressing it clears the selection
    // without setting a new one.
    RecorderAt("other", {700, 300}, {100, 100});
    Click({700, 300});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    button->interactable = false;
    Click({300, 300});
    EXPECT_EQ(clicks, 1) << "a button that is not interactable does not click";
}

TEST_F(RoutingTest, TouchesDispatchLikeTheMouse) {
    RecorderAt("pad", {400, 400}, {100, 100});
    InputDevice::TouchBegin(7, {400, 400});
    h.Step();
    // The finger moves 5 pixels, below the threshold, so the touch is still a click. Begin and end
    // are stepped separately, which gives the press a frame of its own.
    InputDevice::TouchEnd(7, {405, 400});
    h.Step();
    EXPECT_EQ(Log(), (Strings{"pad:down", "pad:up", "pad:click"}));
    EXPECT_FALSE(events->IsPointerOverGameObject(7)) << "a lifted finger is over nothing";
    InputDevice::MouseMove({400, 400});
    h.Step();
    // Without an argument the query is about the mouse, not a finger, and hovering is enough.
    EXPECT_TRUE(events->IsPointerOverGameObject());
}

TEST_F(RoutingTest, WorldCollidersAreHitAfterTheUi) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;  // 1920 pixels = 19.2 units: 100 pixels a unit
    GameObject* piece = GameObject::Create("piece");
    piece->AddComponent<BoxCollider2D>();
    piece->AddComponent<ClickOnly>();
    // Nothing of the UI lies here, so the hit falls through to the collider. The middle pixel of
    // the 1080 x 1920 screen is the camera's axis, which passes through x 0, y 0.
    Click({540, 960});  // the world origin
    EXPECT_EQ(Log(), (Strings{"piece:click"}));
    EXPECT_FALSE(events->IsPointerOverGameObject()) << "colliders are not UI";
    // Placed over the collider at the same pixel. The UI hit ranks first, and the piece must then
    // get no click at all.
    RecorderAt("hud", {540, 960}, {50, 50});
    Log().clear();
    Click({540, 960});
    EXPECT_EQ(Log(), (Strings{"hud:down", "hud:up", "hud:click"}));
    (void)cam;
}

// Content pinned at its top edge has an anchored y equal to the distance scrolled: 0 at the top
// and 1000 - 400 = 600 at the end. The tests use the scroll view's own drag handling through real
// input, not calls on it.
struct ScrollTest : RoutingTest {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    ScrollTest() {
        // A 400 x 400 view over a 400 x 1000 column, content pinned to the top.
        GameObject* view = ImageAt("view", {540, 960}, {400, 400})->gameObject();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* c = GameObject::CreateWith<RectTransform>("content", view->transform());
        content = Rt(c);
        // Both anchors lie on the view's top edge, so the width stretches with the view and the
        // size delta's 0 means "as wide as the view", while 1000 is the full height.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
        // Off by default here, so after a release the content moves only if the movement type
        // makes it; the inertia test turns it back on.
        scroll->inertia = false;
    }
};

TEST_F(ScrollTest, DragMovesTheContentAndClampedStopsAtTheEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4) << "at the top";
    Press({540, 900});
    // The move that crosses the threshold only starts the drag. Its 60 pixels are not added to the
    // content, and 960 becomes the zero point.
    Move({540, 960});
    Move({540, 1100});  // the drag began at 960: the content follows 140 up
    EXPECT_NEAR(content->anchoredPosition().y, 140, 1e-3);
    // 1 is the top and 0 the end, so 140 of 600 scrolled gives about 0.767.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 140.0f / 600, 1e-4);
    // The pointer has left the view, which ends at y 1160, but the drag stays with the object that
    // took it.
    Move({540, 1900});  // far past the bottom end
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3) << "clamped at the last page";
    Move({540, 100});  // far past the top
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
    Release({540, 100});
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3) << "horizontal is off";
}

TEST_F(ScrollTest, ElasticPullsBackAfterRelease) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    Press({540, 900});
    // Exactly 10 pixels from the press, which already counts as reaching the threshold, so the
    // pull is measured from 890.
    Move({540, 890});
    Move({540, 600});  // pulled 290 down past the top
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, -50);
    // Without resistance the content would follow the full 290 to -290. The two bounds leave the
    // exact curve open.
    EXPECT_GT(pulled, -200) << "resistance past the edge";
    Release({540, 600});
    // Inertia is off, so the return comes from the elastic movement alone.
    h.RunFor(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5) << "sprung back";
}

TEST_F(ScrollTest, AButtonInsideAListDoesNotClickWhenTheListIsDragged) {
    GameObject* cell = ImageAt("cell", {540, 1100}, {400, 100}, content->transform())->gameObject();
    auto* button = cell->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Press({540, 1100});
    Move({540, 1130});
    // The release is still on the cell. What cancels the click is that the scroll view, found
    // above the button, has taken the drag.
    Release({540, 1140});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 10, 1e-3) << "the drag (from 1130) went to the scroll view";
    // The cell moved up by 10 with the content and now spans y 1060 to 1160. A plain click
    // afterwards shows that the cancelled one left no state behind.
    Click({540, 1140});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, InertiaCarriesOnAndSlowsDown) {
    scroll->inertia = true;
    // With no end to clamp or spring at, the motion after the release is due to inertia alone.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    Press({540, 900});
    // A steady 20 pixels a frame builds up the velocity. The release is at the last position,
    // 1020, so it adds no movement of its own.
    for (int i = 1; i <= 6; ++i) Move({540, 900 + 20.0f * i});
    Release({540, 1020});
    float atRelease = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity.y, 100);
    h.Step(10);
    float later = content->anchoredPosition().y;
    EXPECT_GT(later, atRelease);
    float v = scroll->velocity.y;
    h.RunFor(3);
    EXPECT_LT(scroll->velocity.y, v);
    h.RunFor(10);
    // Exactly 0, not just small: the decay has to cut off at some point, or the content would
    // creep on for ever.
    EXPECT_FLOAT_EQ(scroll->velocity.y, 0);
}

}  // namespace
