// Input: per-frame state from what the devices fed, key edges, code numbering, pointer and touches, axes.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Feeds raw events into InputDevice, steps the harness so that a frame takes them in, and reads
// the result back through Input. Both classes are static and share one state, so the fixture
// resets it before and after each test, while its world is alive. A fed event is invisible until
// the next Step, and edges, scroll and typed text then last for a single frame. The last test
// manages its own worlds to check what carries over between them.
struct InputFixture : ::testing::Test {
    engine::testing::Harness h;
    InputFixture() { InputDevice::Reset(); }
    ~InputFixture() override { InputDevice::Reset(); }
};

using InputTest = InputFixture;

TEST_F(InputTest, KeyEdgesLastOneFrameAndHoldLastsUntilRelease) {
    InputDevice::KeyDown(KeyCode::Space);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "fed input waits for the next input phase";
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    h.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // A second KeyDown without a KeyUp between them must not count as a new press: the key stays
    // held and no down edge appears.
    InputDevice::KeyDown(KeyCode::Space);  // an auto-repeat while held
    h.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    InputDevice::KeyUp(KeyCode::Space);
    h.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    h.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

// Both events fall into the same input phase. The key ends the frame released, yet neither edge
// may be lost, or a quick press would go unnoticed at a low frame rate.
TEST_F(InputTest, PressAndReleaseBetweenFramesGivesBothEdgesInOneFrame) {
    InputDevice::KeyDown(KeyCode::Return);
    InputDevice::KeyUp(KeyCode::Return);
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
}

TEST_F(InputTest, KeysReadByTheGamesNumericCodes) {
    struct Case {
        int code;
        KeyCode key;
    };
    // Each row pairs a raw number with the named key, so the enum's values are pinned and
    // renumbering a key fails here. Feeding goes by name and reading by number.
    const Case cases[] = {{8, KeyCode::Backspace},
                          {10, KeyCode::LineFeed},
                          {13, KeyCode::Return},
                          {19, KeyCode::Pause},
                          {27, KeyCode::Escape},
                          {273, KeyCode::UpArrow},
                          {274, KeyCode::DownArrow},
                          {275, KeyCode::RightArrow},
                          {276, KeyCode::LeftArrow},
                          {278, KeyCode::Home},
                          {304, KeyCode::LeftShift},
                          {305, KeyCode::RightControl},
                          {319, KeyCode::Menu},
                          {330, KeyCode::JoystickButton0},
                          {331, KeyCode::JoystickButton1},
                          {341, KeyCode::JoystickButton11},
                          {97, KeyCode::A},
                          {119, KeyCode::W}};
    for (const Case& c : cases) {
        InputDevice::KeyDown(c.key);
        h.Step();
        EXPECT_TRUE(Input::GetKeyDown(c.code)) << c.code;
        // Released before the next row, which also checks the up edge under the same number.
        InputDevice::KeyUp(c.key);
        h.Step();
        EXPECT_TRUE(Input::GetKeyUp(c.code)) << c.code;
    }
}

TEST_F(InputTest, GamepadButtonsArriveAsTheAgreedKeyCodes) {
    struct Case {
        GamepadButton button;
        int code;
    };
    // The directional pad shares the arrow keys' codes, 273 to 276, while the other buttons have
    // codes from 330 up. The numbers are not in button order: Start is 341 and Back is 336.
    const Case cases[] = {{GamepadButton::A, 330},         {GamepadButton::B, 331},
                          {GamepadButton::X, 332},         {GamepadButton::Y, 333},
                          {GamepadButton::Start, 341},     {GamepadButton::Back, 336},
                          {GamepadButton::DPadUp, 273},    {GamepadButton::DPadDown, 274},
                          {GamepadButton::DPadRight, 275}, {GamepadButton::DPadLeft, 276}};
    for (const Case& c : cases) {
        InputDevice::Gamepad(c.button, true);
        h.Step();
        EXPECT_TRUE(Input::GetKeyDown(c.code)) << c.code;
        int held = 0;
        // Scans every code from 0 to 511 to show that a button holds its own key and no second
        // one. DPadUp, for example, must give 273 alone.
        for (int code = 0; code < 512; ++code) held += Input::GetKey(code) ? 1 : 0;
        EXPECT_EQ(held, 1) << "exactly one key held for button " << c.code;
        InputDevice::Gamepad(c.button, false);
        h.Step();
        EXPECT_TRUE(Input::GetKeyUp(c.code)) << c.code;
    }
}

TEST_F(InputTest, NamedButtonsFollowTheirKeys) {
    InputDevice::Gamepad(GamepadButton::A, true);
    h.Step();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_FALSE(Input::GetButton("Cancel"));
    InputDevice::Gamepad(GamepadButton::A, false);
    // The A button is released and Escape pressed in the same frame, so one named button gets its
    // up edge while the other gets its down edge.
    InputDevice::KeyDown(KeyCode::Escape);
    h.Step();
    EXPECT_TRUE(Input::GetButtonUp("Submit"));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    // An unknown name reads as not held and leaves a warning that contains the name.
    EXPECT_FALSE(Input::GetButton("NoSuchButton"));
    EXPECT_TRUE(h.log().Contains("NoSuchButton", LogLevel::Warning));
}

TEST_F(InputTest, RawAxesFromArrowsWasdAndFedValues) {
    struct Case {
        std::vector<KeyCode> keys;
        float fedH;
        float horizontal, vertical;
    };
    // Arrow keys and letter keys feed the same axes, and opposite keys cancel to 0. A fed value
    // passes through when no key is held. In the last row the key's 1 and the fed 0.5 would make
    // 1.5, which is limited to 1.
    const Case cases[] = {
        {{}, 0, 0, 0},
        {{KeyCode::RightArrow}, 0, 1, 0},
        {{KeyCode::A}, 0, -1, 0},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0, 0, 0},
        {{KeyCode::W}, 0, 0, 1},
        {{KeyCode::DownArrow, KeyCode::D}, 0, 1, -1},
        {{}, -0.4f, -0.4f, 0},
        {{KeyCode::RightArrow}, 0.5f, 1, 0},  // clamped
    };
    for (const Case& c : cases) {
        // Keys of the previous row are still down, since nothing releases them, so each row has to
        // start from a reset device.
        InputDevice::Reset();
        for (KeyCode k : c.keys) InputDevice::KeyDown(k);
        InputDevice::SetAxis("Horizontal", c.fedH);
        h.Step();
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
    }
}

TEST_F(InputTest, SmoothedAxisRampsOnTheUnscaledClockAndSnapsOnReversal) {
    h.world().SetTimeScale(0);  // paused game time does not stop the axis
    InputDevice::KeyDown(KeyCode::RightArrow);
    h.Step();
    float first = Input::GetAxis("Horizontal");
    // The axis moves 3 units per second, so one frame of 1/60 s brings it to 0.05, although scaled
    // time stands still.
    EXPECT_NEAR(first, 3.0f / 60.0f, 1e-4);
    h.RunFor(1.0);
    // A full second at that rate would give more than 3, but the value stops at the raw target of
    // 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    InputDevice::KeyUp(KeyCode::RightArrow);
    InputDevice::KeyDown(KeyCode::LeftArrow);
    h.Step();
    // From 1 the value drops to 0 at once and then ramps, giving -0.05 after one frame. Without
    // the snap it would read 0.95 and still point right.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 60.0f, 1e-4) << "reversal starts from zero";
    InputDevice::KeyUp(KeyCode::LeftArrow);
    h.RunFor(0.5);
    // With no key held the axis returns to exactly zero and does not swing past it.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, MouseButtonsPositionAndScroll) {
    InputDevice::MouseMove({100, 200});
    InputDevice::MouseButton(0, true);
    // Two scrolls within one frame add up, 1 + 2 = 3, and the next frame without scrolling reads 0
    // again.
    InputDevice::Scroll({0, 1});
    InputDevice::Scroll({0, 2});
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Mouse buttons can also be read as key codes, so button 0 and Mouse0 must agree.
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 200);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 3);
    EXPECT_EQ(Input::touchCount(), 0) << "the mouse makes no touches";
    h.Step();
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0);
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputDevice::MouseButton(0, false);
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(5));
}

TEST_F(InputTest, TouchPhasesAcrossFramesAndTheFirstFingerDrivesThePointer) {
    // The fingers get ids 3 and 4 so that they can't be confused with the indexes 0 and 1 that
    // GetTouch takes.
    InputDevice::TouchBegin(3, {10, 10});
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    InputDevice::TouchBegin(4, {500, 500});
    InputDevice::TouchMove(3, {15, 30});
    h.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured against the previous frame's position: 30 - 10 = 20.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.y, 20);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 30) << "the second finger does not move the pointer";
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.y, 0);
    InputDevice::TouchEnd(3, {15, 30});
    h.Step();
    // An ended touch stays in the list for one frame so that its end can be read. It is gone in
    // the next one, and finger 4 then moves from index 1 to index 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    // Finger 4 is still down, but it does not take over the pointer from the finger that left, so
    // the mouse button stays up.
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A bad index logs an error and gives back a touch with finger id 0.
    Touch none = Input::GetTouch(7);
    EXPECT_EQ(none.fingerId, 0);
    EXPECT_TRUE(h.log().Contains("out of range", LogLevel::Error));
}

TEST_F(InputTest, ATapBetweenFramesKeepsBothPhases) {
    InputDevice::TouchBegin(1, {5, 5});
    // A touch has one phase per frame, so unlike a key it can't show begin and end together. The
    // end is held back to the second frame.
    InputDevice::TouchEnd(1, {5, 5});
    InputDevice::KeyDown(KeyCode::Escape);
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "events after the held-back end still arrive, in order";
    h.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    InputDevice::Text("ab");
    // Pieces fed before the same frame are joined in the order they came.
    InputDevice::Text("\xe4\xb8\xad");
    h.Step();
    EXPECT_EQ(InputDevice::textThisFrame(), "ab\xe4\xb8\xad");
    EXPECT_EQ(Input::inputString(), "ab\xe4\xb8\xad");
    h.Step();
    EXPECT_EQ(InputDevice::textThisFrame(), "");
}

// A plain TEST without the fixture, because it needs two worlds one after the other and must see
// what the second finds with no reset in between.
TEST(InputWorldTest, ANewWorldStartsWithNothingHeld) {
    {
        engine::testing::Harness h;
        InputDevice::Reset();
        InputDevice::KeyDown(KeyCode::Space);
        h.Step();
        ASSERT_TRUE(Input::GetKey(KeyCode::Space));
        InputDevice::KeyDown(KeyCode::Return);  // fed but never stepped
    }
    // Neither the held Space nor the Return still waiting in the queue may reach this world. Tab
    // is fed after it was made and so has to arrive.
    engine::testing::Harness h2;
    InputDevice::KeyDown(KeyCode::Tab);
    h2.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab));
    // No fixture cleans up here, so the test clears the shared state itself.
    InputDevice::Reset();
}

}  // namespace
