#pragma once
// An animator controller as data: parameters, states with their clips, and transitions. One layer.
//
// File format (JSON; ".controller.json" in the resources):
//
//   {
//     "parameters": [ {"name": "Pressed", "type": "trigger"},
//                     {"name": "Shown", "type": "bool", "default": false} ],
//     "defaultState": "Open",                       // optional: the first state
//     "states": [
//       { "name": "Open",
//         "speed": 1,                               // optional: state time per animator second
//         "clip": { "length": 0.3,                  // optional: the last key's time
//                   "loop": false,                  // optional
//                   "tracks": [ { "path": "",       // optional: "" is the animator's object, else a
//                                                   //   descendant path such as "Panel/Title"
//                                 "property": "scale",  // position, scale, rotation, alpha, color, active
//                                 "interpolation": "linear",  // optional: linear or step
//                                 "keys": [ [0, 0, 0, 1], [0.3, 1, 1, 1] ] } ] },  // [time, values...]
//         "transitions": [ { "to": "Idle", "exitTime": 1 },       // when normalised time reaches 1
//                          { "to": "Close", "when": [ {"trigger": "Close"} ] },
//                          { "to": "Hidden", "when": [ {"bool": "Shown", "is": false} ] } ] }
//     ]
//   }
//
// A transition fires when all its conditions hold (its exit time, when it has one, counts as a condition);
// a transition needs at least one. The first transition of the current state that can fire does, at once
// (no blending); a trigger it uses is consumed. Positions, scales and rotations (Euler degrees) are local;
// keys hold 3 numbers for them, 4 for colour, 1 for alpha and active (0 or 1; active steps).

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Asset.h"

namespace engine {

enum class AnimParameterType { Trigger, Bool };

struct AnimParameter {
    std::string name;
    AnimParameterType type = AnimParameterType::Trigger;
    bool defaultValue = false;
};

struct AnimCondition {
    std::string parameter;
    AnimParameterType type = AnimParameterType::Trigger;
    bool value = true;  // bools: the value that lets the transition fire
};

struct AnimTransition {
    std::string to;
    int toState = 0;  // index into states
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the state
};

struct AnimState {
    std::string name;
    float speed = 1;
    std::shared_ptr<AnimationClip> clip;  // never null once loaded (may have no tracks)
    std::vector<AnimTransition> transitions;
};

class AnimatorController : public Asset {
public:
    std::vector<AnimParameter> parameters;
    std::vector<AnimState> states;  // at least one once loaded
    int defaultState = 0;

    /// Index of the state called `name`, or -1.
    int FindState(const std::string& name) const;
    const AnimParameter* FindParameter(const std::string& name) const;

    /// Reads the format above; null with `error` telling what and where when the text is not a controller.
    static std::shared_ptr<AnimatorController> FromJson(const std::string& text, std::string& error);
};

}  // namespace engine
