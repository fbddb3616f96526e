#pragma once
// Scene tools: movement components for scene objects and test cameras, the navigation agent's arrival
// test, an object kept across scene changes, and markers without behaviour. Editor-only field attributes
// have no part in a game without a scene editor; the resource folders they name stay as constants.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/world/NavMeshAgent.h"

namespace BrindleUtility {

/// Flies its object along its own x and z axes by the "Horizontal" and "Vertical" axes, faster while left
/// Shift is held; game time.
class CameraFly : public engine::Behaviour {
public:
    float speed = 10;
    float boostSpeed = 20;

    static void Describe(engine::Reflect<CameraFly>& r);
    void Update() override;
};

/// Moves its object in its own space by `speed` per game second.
class Move : public engine::Behaviour {
public:
    engine::Vector3 speed{0, 0, 10};

    static void Describe(engine::Reflect<Move>& r);
    void Update() override;
};

/// Turns its object about its own axes by `eulerAngle` degrees per second: game seconds with `timeScale`,
/// else unscaled seconds, so it keeps turning while the game is paused.
class Rotate : public engine::Behaviour {
public:
    engine::Vector3 eulerAngle{0, 0, 0};
    bool timeScale = true;

    static void Describe(engine::Reflect<Rotate>& r);
    void Update() override;
};

class NavmeshAgentExtension {
public:
    /// True when the agent is within its stopping distance, half a unit of slack included.
    static bool IsArrive(const engine::NavMeshAgent* agent);
};

/// Markers that scenes may carry; nothing happens while the game runs.
class SampleAnimation : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<SampleAnimation>& r) { r.Base<engine::Behaviour>(); }
};
class ShowGizmosIcon : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<ShowGizmosIcon>& r) { r.Base<engine::Behaviour>(); }
};

/// Resource folders that content checks name.
struct CheckResourceAttr {
    static constexpr const char* skillPath = "update/skill/";
    static constexpr const char* effectPath = "update/effect/";
    static constexpr const char* hudPath = "update/hud/";
    static constexpr const char* heroPath = "update/hero/";
};

}  // namespace BrindleUtility

namespace Game {

/// Keeps its object across scene changes from the moment it is created.
class DontDestroyThis : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<DontDestroyThis>& r) { r.Base<engine::Behaviour>(); }
    void Awake() override;
};

}  // namespace Game
