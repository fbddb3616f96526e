// Controls: toggles and groups, sliders, input fields, button looks, and the layout groups.

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

using WidgetTest = UiFixture;

// The toggles stand at x 200, 400 and 600. The test goes through the group's start, clicks with
// and without allowSwitchOff, and sets from code with and without notice.
TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
    auto* group = GameObject::Create("group")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Image* img = ImageAt("t" + std::to_string(i), {200.0f + 200 * i, 500}, {100, 100});
        auto* t = img->gameObject()->AddComponent<Toggle>();
        // Written before the toggle joins the group, so the group starts with none on and has to
        // choose one itself.
        t->isOn = false;
        t->SetGroup(group);
        // The index is captured by value because the loop variable is gone when the listener runs.
        // The log reads "2-" when toggle 2 goes off and "1+" when toggle 1 goes on.
        t->onValueChanged.AddListener([&changes, i](const Value& v) {
            changes.push_back(std::to_string(i) + (v.AsBool() ? "+" : "-"));
        });
        toggles.push_back(t);
    }
    h.Step();  // the group's Start turns the first one on
    EXPECT_TRUE(toggles[0]->isOn);
    Click({600, 500});
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[2]->isOn);
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
    // Drops the entries made by the start and the first click, so the log below begins empty.
    changes.clear();
    Click({600, 500});  // clicking the one that is on does not switch it off
    EXPECT_TRUE(toggles[2]->isOn);
    EXPECT_TRUE(changes.empty());
    group->allowSwitchOff = true;
    Click({600, 500});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, std::vector<std::string>{"2-"});
    toggles[1]->SetIsOn(true);
    // The second argument suppresses the listeners. Toggle 1 has to go off as well, and its "1-"
    // must be missing from the log.
    toggles[0]->SetIsOn(true, false);
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[0]});
    EXPECT_EQ(changes, (std::vector<std::string>{"2-", "1+"}))
        << "a silent set turns the other one off silently too";
}

TEST_F(WidgetTest, ToggleCheckMarkFollowsTheValue) {
    Image* img = ImageAt("toggle", {300, 300}, {100, 100});
    Image* check = ImageAt("check", {300, 300}, {50, 50}, img->transform());
    auto* t = img->gameObject()->AddComponent<Toggle>();
    // Without a transition the mark's alpha jumps straight to its end value, so it can be compared
    // without waiting for a fade.
    t->toggleTransition = Toggle::ToggleTransition::None;
    t->graphic = check;
    // The setter updates the mark at once, with no frame in between. The plain write to isOn
    // further down is picked up by the next frame instead.
    t->SetIsOn(false);
    EXPECT_FLOAT_EQ(check->crossFadeAlpha(), 0);
    t->isOn = true;  // written directly, as a template would
    h.Step();
    EXPECT_FLOAT_EQ(check->crossFadeAlpha(), 1);
}

TEST_F(WidgetTest, SliderClampsRoundsAndReportsChanges) {
    struct Case {
        float min, max;
        bool whole;
        float set;
        float want;
        // The value's share of the range, (want - min) / (max - min). For 0 in -5..5 that is 5 /
        // 10 = 0.5.
        float normalized;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f, 0.25f}, {0, 1, false, 3, 1, 1},       {0, 1, false, -2, 0, 0},
        {0, 10, true, 3.4f, 3, 0.3f},       {0, 10, true, 3.6f, 4, 0.4f}, {10, 20, true, 25, 20, 1},
        {-5, 5, false, 0, 0, 0.5f},
    };
    GameObject* go = Node("slider", {540, 500}, {400, 40});
    go->AddComponent<Image>();  // the track takes the touches
    GameObject* area = Node("area", {540, 500}, {400, 40}, go->transform());
    // The slider shows its value through this rect's anchors: anchorMax.x is expected to equal the
    // normalized value.
    GameObject* fill = GameObject::CreateWith<RectTransform>("fill", area->transform());
    auto* slider = go->AddComponent<Slider>();
    slider->fillRect = Rt(fill);
    for (const Case& c : cases) {
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        // Every case starts from its own minimum, set silently, so what the case before left
        // behind can't count as a change.
        slider->SetValueWithoutNotify(c.min);
        std::vector<float> got;
        // The listener refers to a vector that dies with this iteration, which is why it is
        // removed by its id before the loop goes on.
        int id = slider->onValueChanged.AddListener([&](const Value& v) { got.push_back(v.AsFloat()); });
        slider->SetValue(c.set);
        std::string what =
            "set " + std::to_string(c.set) + " in " + std::to_string(c.min) + ".." + std::to_string(c.max);
        EXPECT_FLOAT_EQ(slider->value, c.want) << what;
        EXPECT_NEAR(slider->normalizedValue(), c.normalized, 1e-5) << what;
        EXPECT_NEAR(Rt(fill)->anchorMax().x, c.normalized, 1e-5) << what;
        // A set that ends on the starting value is no change. Setting -2 in 0..1 clamps to 0,
        // where the slider already stands, so no event is expected.
        EXPECT_EQ(got.size(), c.want == c.min ? 0u : 1u) << what;
        slider->SetValue(c.set);
        EXPECT_EQ(got.size(), c.want == c.min ? 0u : 1u) << "the same value again is no change: " << what;
        slider->onValueChanged.RemoveListener(id);
    }
    // A tween writes the field; the next frame clamps and reports it. Pressing sets the value from the
    // pointer.
    slider->minValue = 0;
    slider->maxValue = 100;
    slider->wholeNumbers = true;
    std::vector<float> got;
    slider->onValueChanged.AddListener([&](const Value& v) { got.push_back(v.AsFloat()); });
    // Over the maximum and not whole: the frame must bring it to 100 and report that value once,
    // not the 150.4 that was written.
    slider->value = 150.4f;
    h.Step();
    EXPECT_FLOAT_EQ(slider->value, 100);
    EXPECT_EQ(got, std::vector<float>{100});
    // The track is 400 wide around x 540, so it runs from 340 to 740. x 440 is 100 along it, a
    // quarter, which makes 25 of 100.
    InputDevice::MouseMove({440, 500});  // a quarter of the way along
    InputDevice::MouseButton(0, true);
    h.Step();
    EXPECT_FLOAT_EQ(slider->value, 25);
    // The button is still down, so this is a drag. x 900 is beyond the track's end at 740.
    InputDevice::MouseMove({900, 500});
    h.Step();
    EXPECT_FLOAT_EQ(slider->value, 100) << "dragging past the end clamps";
    InputDevice::MouseButton(0, false);
    h.Step();
}

// An input field wired up the way a scene would do it, with a text for the content, a text for the
// hint, and a log for each of its three events.
struct FieldTest : UiFixture {
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changed, ended, submitted;
    FieldTest() {
        Image* box = ImageAt("field", {540, 800}, {400, 80});
        field = box->gameObject()->AddComponent<InputField>();
        label = Node("label", {540, 800}, {380, 60}, box->transform())->AddComponent<Text>();
        placeholder = Node("hint", {540, 800}, {380, 60}, box->transform())->AddComponent<Text>();
        // Both texts lie over the box. With raycasts off they let a click through to the box,
        // which carries the field.
        placeholder->raycastTarget = label->raycastTarget = false;
        field->textComponent = label;
        field->placeholder = placeholder;
        field->onValueChanged.AddListener([this](const Value& v) { changed.push_back(v.AsString()); });
        field->onEndEdit.AddListener([this](const Value& v) { ended.push_back(v.AsString()); });
        field->onSubmit.AddListener([this](const Value& v) { submitted.push_back(v.AsString()); });
    }
    // Text is queued on the input device and reaches the field in the frame run here, as one chunk
    // however long it is.
    void Type(const std::string& s) {
        InputDevice::Text(s);
        h.Step();
    }
    // Down and up are queued together, so the key counts as one short press within a single frame.
    void Key(KeyCode k) {
        InputDevice::KeyDown(k);
        InputDevice::KeyUp(k);
        h.Step();
    }
};

TEST_F(FieldTest, TypingNeedsFocusAndSubmitEndsTheEdit) {
    // Nothing has focus yet, so the text must be lost and not kept for the later click.
    Type("ignored");
    EXPECT_EQ(field->text, "");
    h.Step();
    EXPECT_TRUE(placeholder->enabled());
    Click({540, 800});
    EXPECT_TRUE(field->isFocused());
    Type("Hi ");
    Type("\xe4\xbd\xa0");  // one CJK code point
    EXPECT_EQ(field->text, "Hi \xe4\xbd\xa0");
    EXPECT_EQ(label->text, "Hi \xe4\xbd\xa0");
    EXPECT_FALSE(placeholder->enabled());
    Key(KeyCode::Backspace);
    // The character takes three bytes in UTF-8. Removing a single byte would leave a broken
    // sequence behind.
    EXPECT_EQ(field->text, "Hi ") << "backspace removes a whole code point";
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    // Return fires both submit and end of edit, with the same text. Escape, tested below, fires
    // just the second.
    EXPECT_EQ(submitted, std::vector<std::string>{"Hi "});
    EXPECT_EQ(ended, std::vector<std::string>{"Hi "});
    // Two typed chunks and one backspace make three entries. Neither the text typed without focus
    // nor the Return key adds one.
    EXPECT_EQ(changed, (std::vector<std::string>{"Hi ", "Hi \xe4\xbd\xa0", "Hi "}));
    // Return took the focus away, so this text is dropped like the first.
    Type("more");
    EXPECT_EQ(field->text, "Hi ");
}

TEST_F(FieldTest, LimitsAndContentTypesFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        // The greatest number of code points, with 0 for no limit. A limit of 2 keeps two of the
        // three CJK characters, which is six bytes.
        int limit;
        std::string typed;
        std::string want;
        // What the label shows, which differs from the stored text for a password: "secr" is kept
        // and "****" is displayed.
        std::string shown;
    };
    const Case cases[] = {
        {InputField::ContentType::Standard, 5, "abcdefg", "abcde", "abcde"},
        {InputField::ContentType::Standard, 0,
         "a\tb\x7f"
         "c",
         "abc", "abc"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234", "-1234"},
        {InputField::ContentType::Alphanumeric, 0, "ab_c 1!2", "abc12", "abc12"},
        {InputField::ContentType::Password, 4, "secret", "secr", "****"},
        {InputField::ContentType::Standard, 2, "\xe4\xbd\xa0\xe5\xa5\xbd\xe5\x90\x97",
         "\xe4\xbd\xa0\xe5\xa5\xbd", "\xe4\xbd\xa0\xe5\xa5\xbd"},
    };
    // The filter works character by character and keeps what fits. In "-12a3-4" the leading minus
    // stays, while the letter and the second minus go, giving "-1234". In the second case the tab
    // and the delete character are dropped.
    for (const Case& c : cases) {
        // Clears the text of the case before, which would otherwise use up part of this case's
        // limit.
        field->SetText("");
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // The escape that closes a case takes the focus away, so it has to be won again with a
        // click.
        Click({540, 800});
        ASSERT_TRUE(field->isFocused());
        Type(c.typed);
        EXPECT_EQ(field->text, c.want) << c.typed;
        h.Step();
        EXPECT_EQ(label->text, c.shown) << c.typed;
        Key(KeyCode::Escape);
        EXPECT_FALSE(field->isFocused());
    }
    EXPECT_TRUE(submitted.empty()) << "escape ends without submitting";
    // Escape still reports the end of the edit, so there is one entry per case.
    EXPECT_EQ(ended.size(), std::size(cases));
}

TEST_F(FieldTest, APasswordShowsItsMarkOncePerCharacter) {
    field->contentType = InputField::ContentType::Password;
    // The mark itself is one code point of several bytes, so neither the mark nor the text can be
    // handled byte by byte.
    field->asteriskChar = "\u2022";
    field->SetText("ab\xe4\xbd\xa0");  // three code points
    h.Step();
    // "ab" plus one CJK character is five bytes but three code points, and the marks follow the
    // code points. The field has no focus here, so masking does not depend on editing.
    EXPECT_EQ(label->text, "\u2022\u2022\u2022");
    EXPECT_EQ(field->text, "ab\xe4\xbd\xa0");
}

TEST_F(FieldTest, ClickingElsewhereEndsTheEdit) {
    Click({540, 800});
    Type("x");
    // The click needs another control to land on, well away from the field at y 800.
    ImageAt("elsewhere", {540, 300}, {100, 100})->gameObject()->AddComponent<Button>();
    Click({540, 300});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"x"});
}

// Runs the colour tint first and then sprite swap on the same button. The pointer's place and the
// button state carry over from one step to the next.
TEST_F(WidgetTest, ButtonLooksFollowItsStateAndTheAnimatorGetsTriggers) {
    Image* img = ImageAt("button", {300, 300}, {100, 100});
    auto* b = img->gameObject()->AddComponent<Button>();
    h.Step();
    EXPECT_EQ(img->tint(), b->colors.normalColor);
    InputDevice::MouseMove({300, 300});
    InputDevice::MouseButton(0, true);
    // The tint must equal the pressed colour exactly after 0.2 seconds of frames. Values on the
    // way there are not looked at.
    h.RunFor(0.2);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(img->tint(), b->colors.pressedColor);
    InputDevice::MouseButton(0, false);
    h.RunFor(0.2);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Highlighted)
        << "the pointer is still over it";
    // A plain field write with no setter, so the new look appears once frames have run.
    b->interactable = false;
    h.RunFor(0.2);
    EXPECT_EQ(img->tint(), b->colors.disabledColor);

    // Sprite swap.
    auto normal = std::make_shared<Sprite>(), pressed = std::make_shared<Sprite>();
    // Set before the switch to sprite swap, so this is the sprite the button has to put back after
    // the press.
    img->sprite = normal;
    b->interactable = true;
    b->transition = Selectable::Transition::SpriteSwap;
    b->spriteState.pressedSprite = pressed;
    // The pointer was left at (300, 300), so this press lands on the button without another move.
    InputDevice::MouseButton(0, true);
    h.Step();
    EXPECT_EQ(img->sprite, pressed);
    InputDevice::MouseButton(0, false);
    // Moving off in the same frame as the release leads back to the normal state and not to the
    // highlighted one seen above.
    InputDevice::MouseMove({900, 900});
    h.Step(2);
    EXPECT_EQ(img->sprite, normal);
}

// A panel with plain child rects to which a test adds the group it wants. Box turns world corners
// into the coordinates the expected values are written in.
struct LayoutTest : UiFixture {
    GameObject* panel = nullptr;
    std::vector<RectTransform*> kids;
    // Children are made in the order of the sizes, so kids[i] is also the i-th child that a group
    // lays out.
    void Make(Vector2 panelSize, std::vector<Vector2> sizes) {
        panel = Node("panel", {540, 960}, panelSize);
        for (size_t i = 0; i < sizes.size(); ++i) {
            GameObject* k =
                GameObject::CreateWith<RectTransform>("k" + std::to_string(i), panel->transform());
            Rt(k)->SetSizeDelta(sizes[i]);
            kids.push_back(Rt(k));
        }
    }
    /// A child's box in the panel's space, measured from the panel's top-left corner, y down.
    Rect Box(int i) {
        // Corner 1 is the top left, 2 the top right and 0 the bottom left. World y runs up and the
        // result's y runs down, so the child's top is subtracted from the panel's: a top edge 20
        // below the panel's gives 20. This assumes that nothing is rotated.
        Vector3 c[4];
        kids[static_cast<size_t>(i)]->GetWorldCorners(c);
        Vector3 p[4];
        Rt(panel)->GetWorldCorners(p);
        return Rect{c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    Make({500, 200}, {{100, 50}, {60, 80}});
    auto* g = panel->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, as the sums below show: 10 and 20 count towards the
    // width, 5 and 15 towards the height.
    g->padding = {10, 20, 5, 15};
    g->spacing = 8;
    // With expansion off, the spare room is not shared among the children. It stays around the
    // block, where the alignment decides on which side.
    g->childForceExpandWidth = false;
    g->childForceExpandHeight = false;
    struct Case {
        TextAnchor align;
        float x0, y0, x1, y1;
    };
    // Content is 10 + 100 + 8 + 60 + 20 = 198 wide; the inner height is 200 - 5 - 15 = 180.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 10, 5, 118, 5},
        {TextAnchor::MiddleCenter, 10 + 151, 5 + 65, 118 + 151, 5 + 50},
        {TextAnchor::LowerRight, 10 + 302, 135, 118 + 302, 105},
    };
    // The spare width is 500 - 198 = 302, so centring shifts both children by 151 and right
    // alignment by 302. In y each child is aligned by its own height: (180 - 50) / 2 = 65 for the
    // first and (180 - 80) / 2 = 50 for the second.
    for (const Case& c : cases) {
        g->childAlignment = c.align;
        // Lays out at once without running a frame, so the boxes can be read on the next lines.
        Canvas::ForceUpdateCanvases();
        std::string what = "alignment " + std::to_string(static_cast<int>(c.align));
        EXPECT_NEAR(Box(0).x, c.x0, 1e-3) << what;
        EXPECT_NEAR(Box(0).y, c.y0, 1e-3) << what;
        EXPECT_NEAR(Box(1).x, c.x1, 1e-3) << what;
        EXPECT_NEAR(Box(1).y, c.y1, 1e-3) << what;
        EXPECT_FLOAT_EQ(Box(1).width, 60) << "sizes untouched without control";
    }
}

TEST_F(LayoutTest, AGroupAddedAfterTheLastOneWentStillLaysOut) {
    // The rebuild skips its walk while no group or fitter is alive; the count must follow them.
    Make({500, 200}, {{100, 50}, {60, 80}});
    auto* first = panel->AddComponent<HorizontalLayoutGroup>();
    first->childForceExpandWidth = false;
    Canvas::ForceUpdateCanvases();
    // The group has to be gone at this point, not at the end of a frame, so that none is alive
    // when the second is added.
    DestroyImmediate(first);
    // Puts both children on the same anchored position. The distance checked at the end can then
    // come just from the second group and not from what the first left behind.
    for (RectTransform* k : kids) k->SetAnchoredPosition({0, 0});
    auto* second = panel->AddComponent<HorizontalLayoutGroup>();
    second->childForceExpandWidth = false;
    second->spacing = 8;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Box(1).x, Box(0).x + 100 + 8, 1e-3) << "the new group places them";
}

TEST_F(LayoutTest, VerticalGroupControllingSizesSharesFreeSpaceByFlexibleWeight) {
    Make({300, 400}, {{10, 10}, {10, 10}, {10, 10}});
    auto* e0 = kids[0]->gameObject()->AddComponent<LayoutElement>();
    e0->preferredHeight = 100;
    auto* e1 = kids[1]->gameObject()->AddComponent<LayoutElement>();
    e1->preferredHeight = 50;
    e1->flexibleHeight = 1;
    auto* e2 = kids[2]->gameObject()->AddComponent<LayoutElement>();
    e2->preferredHeight = 50;
    e2->flexibleHeight = 3;
    auto* g = panel->AddComponent<VerticalLayoutGroup>();
    // The group now sets the children's sizes, so their own 10 x 10 no longer counts and the
    // layout elements decide.
    g->childControlWidth = g->childControlHeight = true;
    g->childForceExpandWidth = true;
    g->childForceExpandHeight = false;
    g->spacing = 10;
    // Rebuilds from this panel directly, without going through the canvases.
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(panel));
    // 400 - 200 preferred - 20 spacing = 180 spare, split 1 : 3.
    EXPECT_NEAR(Box(0).height, 100, 1e-3);
    // One of four shares of the 180 spare is 45, and the other three go to the third child as 135.
    // The first has no flexible height and stays at its preferred 100.
    EXPECT_NEAR(Box(1).height, 50 + 45, 1e-3);
    EXPECT_NEAR(Box(2).height, 50 + 135, 1e-3);
    EXPECT_NEAR(Box(2).y, 100 + 10 + 95 + 10, 1e-3);
    EXPECT_NEAR(Box(0).width, 300, 1e-3) << "width expanded to the panel";
    // With the middle child gone, its spacing goes too: the third starts at 100 + 10 = 110.
    kids[1]->gameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(panel));
    EXPECT_NEAR(Box(2).y, 110, 1e-3) << "an inactive child takes no room";
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCornerAndFitterSizesTheContent) {
    // Three cells need 100 + 10 + 100 + 10 + 100 = 320 of the 330, and a fourth would need 430, so
    // five children make two rows.
    Make({330, 100}, std::vector<Vector2>(5, Vector2{10, 10}));
    auto* g = panel->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    auto* fit = panel->AddComponent<ContentSizeFitter>();
    // The height follows from the grid's content, 50 + 5 + 50 = 105, and replaces the 100 the
    // panel was made with. The width stays at 330 and decides the number of columns.
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        int index;
        float x, y;
    };
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, 4, 110, 55},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, 2, 220, 0},
        {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, 0, 220, 0},
        {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Axis::Horizontal, 0, 0, 55},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, 1, 0, 55},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, 2, 110, 0},
    };
    // Cell 4 filled by rows is the second cell of the second row: x 100 + 10 and y 50 + 5. From
    // the upper right, cell 0 takes the third column at 220; from the lower left it takes the
    // lower row at 55. Filled by columns, cell 1 goes below cell 0 and cell 2 opens the next
    // column.
    for (const Case& c : cases) {
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        Canvas::ForceUpdateCanvases();
        std::string what = "corner " + std::to_string(static_cast<int>(c.corner)) + " axis " +
                           std::to_string(static_cast<int>(c.axis)) + " cell " + std::to_string(c.index);
        EXPECT_NEAR(Box(c.index).x, c.x, 1e-3) << what;
        EXPECT_NEAR(Box(c.index).y, c.y, 1e-3) << what;
        EXPECT_FLOAT_EQ(Box(c.index).width, 100) << what;
    }
    EXPECT_NEAR(Rt(panel)->rect().height, 105, 1e-3) << "three columns fit, so two rows";
    // A fixed count overrides what would fit: one column though three have room, so the five
    // children make five rows and the fitter has to grow the panel to 270.
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 1;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Rt(panel)->rect().height, 5 * 50 + 4 * 5, 1e-3);
}

TEST_F(WidgetTest, AnimationTransitionSetsTheAnimatorsTriggers) {
    RegisterAnimTypes();
    std::string error;
    // Every state goes to the state named by the trigger that was set.
    std::string states;
    // All four states get the same four transitions, one of them back to the state itself. The
    // current state therefore names the trigger used last, whatever state came before.
    for (const char* st : {"Normal", "Highlighted", "Pressed", "Disabled"}) {
        // The comma goes in front of each entry but the first, since JSON allows none after the
        // last.
        if (!states.empty()) states += ",";
        states +=
            std::string(R"({"name":")") + st +
            R"(","transitions":[{"to":"Normal","when":[{"trigger":"Normal"}]},{"to":"Highlighted","when":[{"trigger":"Highlighted"}]},{"to":"Pressed","when":[{"trigger":"Pressed"}]},{"to":"Disabled","when":[{"trigger":"Disabled"}]}]})";
    }
    std::string json =
        R"({"parameters":[{"name":"Normal","type":"trigger"},{"name":"Highlighted","type":"trigger"},{"name":"Pressed","type":"trigger"},{"name":"Disabled","type":"trigger"}],"states":[)" +
        states + "]}";
    auto controller = AnimatorController::FromJson(json, error);
    // Stops here with the parser's message, as the animator is useless without a controller.
    ASSERT_TRUE(controller) << error;
    Image* img = ImageAt("button", {300, 300}, {100, 100});
    auto* animator = img->gameObject()->AddComponent<Animator>();
    animator->controller = controller;
    auto* b = img->gameObject()->AddComponent<Button>();
    b->transition = Selectable::Transition::Animation;
    // The button sets a trigger and the animator then has to act on it, so two frames are run
    // before each look at the state.
    h.Step(2);
    EXPECT_EQ(animator->GetCurrentStateName(), "Normal");
    InputDevice::MouseMove({300, 300});
    InputDevice::MouseButton(0, true);
    h.Step(2);
    EXPECT_EQ(animator->GetCurrentStateName(), "Pressed");
    InputDevice::MouseButton(0, false);
    // The pointer leaves along with the release, so the trigger to expect is "Normal" and not
    // "Highlighted".
    InputDevice::MouseMove({900, 900});
    h.Step(2);
    EXPECT_EQ(animator->GetCurrentStateName(), "Normal");
    b->interactable = false;
    h.Step(2);
    EXPECT_EQ(animator->GetCurrentStateName(), "Disabled");
}

// Button and Toggle share one object, so a single click has two receivers, and the counter and the
// toggle's value show separately that both were reached.
TEST_F(WidgetTest, ClickMessageByNameReachesEveryControlOfTheObject) {
    Image* img = ImageAt("combo", {300, 300}, {100, 100});
    auto* b = img->gameObject()->AddComponent<Button>();
    auto* t = img->gameObject()->AddComponent<Toggle>();
    t->isOn = false;
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    // True means that something on the object took the message. The button counts one click and
    // the toggle goes from off to on.
    EXPECT_TRUE(img->gameObject()->SendMessage("OnPointerClick"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(t->isOn);
    PointerEventData data;
    // The event system's own way in returns how many handlers ran, here two. The toggle flips
    // back, which the check on isOn below relies on.
    EXPECT_EQ(EventSystem::ExecuteClick(img->gameObject(), data), 2);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(t->isOn);
    // The button itself refuses the click, so even a message sent by name, which passes by the
    // pointer and its raycast, leaves the count at 2.
    b->interactable = false;
    img->gameObject()->SendMessage("OnPointerClick");
    EXPECT_EQ(clicks, 2);
}

}  // namespace
