#pragma once
// Animator: plays an AnimatorController on its object. One layer (layer 0). It evaluates in its own Update
// (game time × speed × the state's speed), so it runs in creation order with the other behaviours, only while
// enabled and active, and deterministically on the virtual clock. Enabling it (or giving it a controller)
// enters the default state with the parameters at their defaults and applies that state's first pose at once.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    /// State time over clip length: the whole part counts finished plays, the fraction the current one.
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    bool IsName(const std::string& state) const { return name == state; }
};

class Animator : public Behaviour {
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;

    /// Jumps to `state` at `normalizedTime` (no blending). An unknown state is logged and ignored.
    void Play(const std::string& state, float normalizedTime);
    void Play(const std::string& state) { Play(state, 0); }
    /// Sets a trigger; it stays set until a transition uses it or ResetTrigger clears it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    /// The current state's name; empty without a controller.
    std::string GetCurrentStateName() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    float normalizedTime() const { return GetCurrentAnimatorStateInfo().normalizedTime; }
    /// The clip of the current state, or null.
    const AnimationClip* GetCurrentClip() const;

    void OnEnable() override;
    void Update() override;

    static void Describe(Reflect<Animator>& r);

private:
    void Bind();
    void Enter(int state, double time);
    const AnimState* Current() const;
    bool CanFire(const AnimTransition& t, float normalized) const;
    void Apply() { Apply(Current(), time_); }
    void Apply(const AnimState* state, double time);
    bool Known(const std::string& name, AnimParameterType type) const;

    std::shared_ptr<AnimatorController> bound_;  // the controller the state below belongs to
    int state_ = -1;
    double time_ = 0;  // seconds of state time
    std::map<std::string, bool> values_;
    std::vector<std::string> warned_;
};

}  // namespace engine
