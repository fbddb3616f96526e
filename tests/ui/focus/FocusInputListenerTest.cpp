// The input listener: arrows on release in the order right, up, left, down; one event per group and frame;
// the OK release gate from creation and between releases (the ungated release event sees them all); Menu
// and Home on release only.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "tests/ui/focus/FocusFixture.h"

namespace focustest {
namespace {

struct Listener : FocusFixture {
    Listener() : FocusFixture(false) {}
    std::string events;
    FocusInputListener* in = nullptr;

    /// A listener made now, recording its events by letter.
    void Make() {
        in = GameObject::Create("Keys")->AddComponent<FocusInputListener>();
        const std::pair<FocusInputListener::Action*, char> all[] = {
            {&in->OnRight, 'R'},          {&in->OnUp, 'U'},          {&in->OnLeft, 'L'},
            {&in->OnDown, 'D'},           {&in->OnPointerDown, 'o'}, {&in->OnPointerUp, 'O'},
            {&in->OnPointerRelease, 'r'}, {&in->OnBackDown, 'b'},    {&in->OnBackUp, 'B'},
            {&in->OnMenu, 'M'},           {&in->OnHome, 'H'}};
        for (auto [action, letter] : all) action->Add([this, letter = letter] { events += letter; });
    }
    /// The events of one frame in which `down` keys go down and `up` keys come up.
    std::string Frame(std::initializer_list<int> down, std::initializer_list<int> up) {
        events.clear();
        for (int k : down) Down(k);
        for (int k : up) Up(k);
        h.Step();
        return events;
    }
};

TEST_F(Listener, KeysBecomeEventsInTheirOrderOncePerGroup) {
    Make();
    h.RunFor(0.5);
    struct Case {
        const char* name;
        std::initializer_list<int> down, up;
        const char* events;
    };
    const Case cases[] = {
        {"arrows held: nothing yet", {kLeft, kUp, kDown, kRight}, {}, ""},
        {"released together: right, up, left, down", {}, {kLeft, kUp, kDown, kRight}, "RULD"},
        {"Escape and B down together", {27, 331}, {}, "b"},
        {"and up together: one Back", {}, {27, 331}, "B"},
        {"Menu down: no event", {kMenu}, {}, ""},
        {"Menu up", {}, {kMenu}, "M"},
        {"right Control is Menu", {305}, {305}, "M"},
        {"Home", {kHome}, {kHome}, "H"},
        {"OK and A down", {kOk, 330}, {}, "o"},
        {"OK and A up: one release, past the gate", {}, {kOk, 330}, "Or"},
        {"the line feed key is OK", {10}, {10}, "or"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Frame(c.down, c.up), c.events);
    }
}

TEST_F(Listener, AnOkReleaseWithinTheGateIsDroppedButStillReleases) {
    Make();
    h.RunFor(0.2);
    Frame({kOk}, {});
    EXPECT_EQ(Frame({}, {kOk}), "r") << "within 0.3 s of the listener's creation";
    h.RunFor(0.2);
    Frame({kOk}, {});
    EXPECT_EQ(Frame({}, {kOk}), "Or") << "0.4 s after creation";
    h.RunFor(0.2);
    EXPECT_EQ(Frame({kOk}, {}), "o") << "presses have no gate";
    EXPECT_EQ(Frame({}, {kOk}), "r") << "0.2 s after the last accepted release";
    Time::SetTimeScale(0);
    h.RunFor(0.3);
    Frame({kOk}, {});
    EXPECT_EQ(Frame({}, {kOk}), "Or") << "the gate runs on the unscaled clock";
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace focustest
