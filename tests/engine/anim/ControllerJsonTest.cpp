// Reading animator controllers: a full document, and bad documents refused with the place and the reason.

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"

using namespace engine;

namespace {

// The document is laid out so that default values can't pass for read ones: the default state is
// the second one, the keys are out of time order, and a transition of "A" names "B" before "B" has
// been read. Names therefore have to be turned into indices once the whole list of states is
// known.
TEST(ControllerJson, ReadsStatesClipsParametersAndTransitions) {
    std::string error;
    auto c = AnimatorController::FromJson(R"({
      "parameters": [ {"name": "Go", "type": "trigger"}, {"name": "On", "type": "bool", "default": true} ],
      "defaultState": "B",
      "states": [
        { "name": "A", "transitions": [ {"to": "B", "exitTime": 0.5, "when": [ {"bool": "On", "is": false} ]} ] },
        { "name": "B", "speed": 2, "clip": { "loop": true, "tracks": [
            { "path": "Child", "property": "color", "interpolation": "step",
              "keys": [ [0.5, 1, 0, 0, 1], [0, 0, 0, 0, 1] ] } ] },
          "transitions": [ {"to": "A", "when": [ {"trigger": "Go"} ]} ] }
      ]
    })",
                                          error);
    // The test has to stop here on failure, since the lines below dereference the controller; the
    // reader's own message is printed with it.
    ASSERT_TRUE(c) << error;
    ASSERT_EQ(c->states.size(), 2u);
    // The default state is kept as an index into the states. "B" is at 1, so an index left at 0
    // would give "A" and fail.
    EXPECT_EQ(c->states[c->defaultState].name, "B");
    ASSERT_NE(c->FindParameter("On"), nullptr);
    EXPECT_TRUE(c->FindParameter("On")->defaultValue);
    const AnimState& b = c->states[c->FindState("B")];
    EXPECT_EQ(b.speed, 2.0f);
    EXPECT_TRUE(b.clip->loop);
    // The clip gives no "length". Its keys are at 0.5 and 0, so the length comes out as 0.5.
    EXPECT_EQ(b.clip->length, 0.5f) << "length defaults to the last key";
    ASSERT_EQ(b.clip->tracks.size(), 1u);
    const AnimTrack& track = b.clip->tracks[0];
    // The document lists the key at 0.5 before the one at 0, so finding time 0 in front shows that
    // reading reorders them.
    EXPECT_EQ(track.keys.front().time, 0.0f) << "keys are sorted by time";
    // Time 0.25 is halfway between a red of 0 and a red of 1. Linear interpolation would give 0.5;
    // a step track must still give 0.
    EXPECT_EQ(track.Sample(0.25f)[0], 0.0f) << "a step track holds the earlier key";
    // Time 0.75 is past the last key at 0.5, and sampling there keeps that key's value.
    EXPECT_EQ(track.Sample(0.75f)[0], 1.0f);
    const AnimTransition& t = c->states[0].transitions[0];
    EXPECT_TRUE(t.hasExitTime);
    EXPECT_EQ(t.exitTime, 0.5f);
    // The target is stored as an index, and "B" is the second state although the transition is
    // read with the first.
    EXPECT_EQ(t.toState, 1);
    ASSERT_EQ(t.conditions.size(), 1u);
    // The condition wants "On" to be false while the parameter's default is true, so a mix-up of
    // the two values would show here.
    EXPECT_FALSE(t.conditions[0].value);
    EXPECT_NE(c->states[0].clip, nullptr) << "a state without a clip gets an empty one";
}

// One refused document and the words its message must contain. Matching a part leaves the rest of
// the wording free to change.
struct BadCase {
    const char* json;
    const char* error;  // a part of the message
};

// Each row is meant to fail for the reason beside it, so a new row should be valid in other
// respects. The transition to the unknown "B", for instance, has an exit time; without it the row
// could also fail for lacking an exit time or a condition.
TEST(ControllerJson, BadDocumentsAreRefusedWithWhereAndWhy) {
    const BadCase cases[] = {
        {"", "not valid JSON"},
        {"{\"states\": [", "not valid JSON"},
        {"[]", "controller: must be an object"},
        {"{}", "\"states\" is missing"},
        {R"({"states": []})", "needs at least one state"},
        {R"({"states": [ {"name": "A"}, {"name": "A"} ]})", "states[1]: a second state called 'A'"},
        {R"({"states": [ {"name": 3} ]})", "\"name\" must be a string"},
        {R"({"states": [ {"name": "A", "transitions": [ {"to": "B", "exitTime": 1} ]} ]})",
         "states[0].transitions[0]: unknown state 'B'"},
        {R"({"states": [ {"name": "A", "transitions": [ {"to": "A"} ]} ]})",
         "needs an exit time or a condition"},
        {R"({"states": [ {"name": "A", "transitions": [ {"to": "A", "when": [ {"trigger": "X"} ]} ]} ]})",
         "unknown parameter 'X'"},
        {R"({"parameters": [ {"name": "X", "type": "bool"} ],
             "states": [ {"name": "A", "transitions": [ {"to": "A", "when": [ {"trigger": "X"} ]} ]} ]})",
         "parameter 'X' is of another type"},
        {R"({"parameters": [ {"name": "X", "type": "float"} ], "states": [ {"name": "A"} ]})",
         "parameters[0].type: must be \"trigger\" or \"bool\""},
        {R"({"states": [ {"name": "A", "clip": {"tracks": [ {"property": "skew", "keys": [[0, 1]]} ]}} ]})",
         "unknown property 'skew'"},
        {R"({"states": [ {"name": "A", "clip": {"tracks": [ {"property": "scale", "keys": [[0, 1]]} ]}} ]})",
         "states[0].clip.tracks[0].keys[0]: must be [time, 3 values]"},
        {R"({"states": [ {"name": "A", "clip": {"tracks": [ {"property": "alpha", "keys": [[-1, 1]]} ]}} ]})",
         "time must not be negative"},
        {R"({"states": [ {"name": "A", "clip": {"tracks": [ {"property": "alpha", "keys": []} ]}} ]})",
         "needs at least one key"},
        {R"({"states": [ {"name": "A", "clip": {"tracks": [ {"property": "alpha", "keys": [[0, "x"]]} ]}} ]})",
         "must be a number"},
        {R"({"states": [ {"name": "A", "clip": {"tracks": [ {"property": "alpha", "keys": [[0, 1e300]]} ]}} ]})",
         "must be a finite number"},
        {R"({"states": [ {"name": "A", "clip": {"tracks": [ {"property": "alpha", "interpolation": "cubic",
             "keys": [[0, 1]]} ]}} ]})",
         "must be \"linear\" or \"step\""},
        {R"({"defaultState": "Z", "states": [ {"name": "A"} ]})", "defaultState: unknown state 'Z'"},
        {R"({"states": [ {"name": "A", "clip": {"length": -2}} ]})", "must not be negative"},
    };
    for (const BadCase& c : cases) {
        // A fresh string for each row, so that a message from the row before can't satisfy this
        // one.
        std::string error;
        auto controller = AnimatorController::FromJson(c.json, error);
        EXPECT_EQ(controller, nullptr) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << "for " << c.json << "\ngot: " << error;
    }
}

}  // namespace
