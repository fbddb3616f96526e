/*
 * Runs a state machine over a shared controller and writes the current clip's pose to the object
 * and its descendants. Bind ties the run-time state (state index, state time, parameter values) to
 * one controller, and Update, Play and the setters bind again when the public field has changed.
 * Each Update advances the time, follows the transitions that may fire and applies the resulting
 * pose. Only tracks of the state being applied are written, so a property it does not drive keeps
 * its last value.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/ReflectedField.h"

namespace engine {

namespace {
// The count starts anew with the next Update, which goes on from the state reached.
constexpr int kMaxTransitionsPerFrame = 8;  // a cycle of instant transitions stops here
}

void Animator::Describe(Reflect<Animator>& r) {
    r.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
    r.Method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play))
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::Bind() {
    // Sharing ownership keeps the states and clips in use alive even if the public field is given
    // another controller before the next bind.
    bound_ = controller;
    values_.clear();
    state_ = -1;
    if (!bound_ || bound_->states.empty()) return;
    // Triggers start unset, even if their parameter has a default of true; only bools take it
    // over.
    for (auto& p : bound_->parameters) values_[p.name] = p.type == AnimParameterType::Bool && p.defaultValue;
    // The clamp keeps the index in range for a controller whose default state was not set by
    // FromJson.
    Enter(std::clamp(bound_->defaultState, 0, static_cast<int>(bound_->states.size()) - 1), 0);
    Apply();
}

void Animator::OnEnable() {
    // Enabling starts over: a state or parameter set while the animator was disabled is lost here.
    bound_.reset();
    Bind();
}

void Animator::Enter(int state, double time) {
    state_ = state;
    time_ = time;
}

// Null means that nothing can be played: no controller is bound, it has no states, or the index is
// out of range. Callers test for this before they use the clip.
const AnimState* Animator::Current() const {
    if (!bound_ || state_ < 0 || state_ >= static_cast<int>(bound_->states.size())) return nullptr;
    return &bound_->states[state_];
}

void Animator::Play(const std::string& state, float normalizedTime) {
    // A controller assigned just before this call is bound first, so the state is looked up in the
    // new one. Binding also applies the default state's pose before the requested one.
    if (controller != bound_) Bind();
    if (!bound_) {
        Debug::LogWarning("Animator on '" + name() + "' has no controller; it cannot play '" + state + "'.");
        return;
    }
    int index = bound_->FindState(state);
    if (index < 0) {
        Debug::LogWarning("Animator on '" + name() + "': the controller has no state '" + state + "'.");
        return;
    }
    // Needs a clip on the state. FromJson gives one to each state; a controller built in code must
    // do the same. For a clip of 2 s, a normalized time of 0.5 starts at 1 s.
    const AnimationClip& clip = *bound_->states[index].clip;
    Enter(index, normalizedTime * clip.length);
    Apply();
}

// A name is accepted only with the matching type, so SetBool cannot set a trigger.
bool Animator::Known(const std::string& name, AnimParameterType type) const {
    const AnimParameter* p = bound_ ? bound_->FindParameter(name) : nullptr;
    if (p && p->type == type) return true;
    // Warns once per name for the life of this animator, also across controllers, so a call made
    // every frame does not flood the log.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        const_cast<Animator*>(this)->warned_.push_back(name);
        Debug::LogWarning("Animator on '" + this->name() + "': parameter '" + name +
                          "' does not exist as a " +
                          (type == AnimParameterType::Trigger ? "trigger." : "bool."));
    }
    return false;
}

void Animator::SetTrigger(const std::string& name) {
    if (controller != bound_) Bind();
    if (Known(name, AnimParameterType::Trigger)) values_[name] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (controller != bound_) Bind();
    if (Known(name, AnimParameterType::Trigger)) values_[name] = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (controller != bound_) Bind();
    if (Known(name, AnimParameterType::Bool)) values_[name] = value;
}

// Does not bind: after a new controller is assigned, the answer comes from the old values until
// something binds it. An unknown name reads as false, and a trigger's name tells whether it is
// set.
bool Animator::GetBool(const std::string& name) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second;
}

std::string Animator::GetCurrentStateName() const {
    const AnimState* s = Current();
    return s ? s->name : std::string();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimState* s = Current();
    // A clip of 2 s at state time 5 reports 2.5: two plays done and half of the third.
    if (layer != 0 || !s) return info;
    info.name = s->name;
    info.length = s->clip->length;
    info.loop = s->clip->loop;
    // A state without length is at its end as soon as it has run.
    info.normalizedTime =
        s->clip->length > 0 ? static_cast<float>(time_ / s->clip->length) : (time_ > 0 ? 1.0f : 0.0f);
    return info;
}

const AnimationClip* Animator::GetCurrentClip() const {
    const AnimState* s = Current();
    return s ? s->clip.get() : nullptr;
}

bool Animator::CanFire(const AnimTransition& t, float normalized) const {
    // The small tolerance lets an exit time of 1 fire at 0.9999995, where rounding would otherwise
    // cost another frame.
    if (t.hasExitTime && normalized + 1e-6f < t.exitTime) return false;
    for (auto& c : t.conditions) {
        auto it = values_.find(c.parameter);
        bool v = it != values_.end() && it->second;
        // All conditions must hold. A trigger has to be set, whatever the condition's value; a
        // bool has to equal it. An empty list passes, so an exit time alone is enough.
        if (c.type == AnimParameterType::Trigger ? !v : v != c.value) return false;
    }
    return true;
}

void Animator::Update() {
    if (controller != bound_) Bind();
    const AnimState* s = Current();
    if (!s) return;
    // Summed in double, so that small frame steps are not lost once the state time has grown
    // large.
    time_ += double(Time::deltaTime()) * speed * s->speed;
    for (int hop = 0; hop < kMaxTransitionsPerFrame; ++hop) {
        s = Current();
        // Read again for each hop, since the state and its time change when a transition fires.
        float normalized = GetCurrentAnimatorStateInfo().normalizedTime;
        const AnimTransition* fired = nullptr;
        for (auto& t : s->transitions)
            if (CanFire(t, normalized)) {
                // The first match wins, so the order of the transitions in the controller is their
                // priority.
                fired = &t;
                break;
            }
        if (!fired) break;
        // Only the triggers of the transition that fired are used up. Clearing them before the
        // next hop keeps one SetTrigger from driving two transitions in a row.
        for (auto& c : fired->conditions)
            if (c.type == AnimParameterType::Trigger) values_[c.parameter] = false;
        // The state ends on its pose at the exit point; the time past it carries into the next state, so
        // chained clips do not drift.
        double carry = 0;
        if (fired->hasExitTime && s->clip->length > 0) {
            double exitAt = double(fired->exitTime) * s->clip->length;
            // With a 2 s clip, exit time 1 and state time 2.03, the pose at 2 s is applied and the
            // next state starts at 0.03 s.
            carry = std::max(0.0, time_ - exitAt);
            Apply(s, std::min(time_, exitAt));
        } else {
            // Without an exit point the state ends where it is, and the next one starts at 0.
            Apply(s, time_);
        }
        Enter(fired->toState, carry);
    }
    Apply();
}

void Animator::Apply(const AnimState* s, double time) {
    if (!s) return;
    float t = s->clip->ClipTime(static_cast<float>(time));
    std::shared_ptr<AnimatorController> keep = bound_;  // an active track may disable this very object
    for (auto& track : s->clip->tracks) {
        GameObject* target = gameObject();
        if (!track.path.empty()) {
            // Looked up at each apply, so a child added or renamed later is picked up.
            Transform* child = transform()->Find(track.path);
            if (!child) continue;  // a missing part is left alone, like a missing binding
            target = child->gameObject();
        }
        std::array<float, 4> v = track.Sample(t);
        Transform* tr = target->transform();
        switch (track.property) {
            case AnimProperty::Position:
                tr->SetLocalPosition({v[0], v[1], v[2]});
                break;
            case AnimProperty::Scale:
                tr->SetLocalScale({v[0], v[1], v[2]});
                break;
            case AnimProperty::Rotation:
                tr->SetLocalEulerAngles({v[0], v[1], v[2]});
                break;
            case AnimProperty::Alpha:
                ReflectedField::FindAlpha(target).SetAlpha(v[0]);
                break;
            case AnimProperty::Color:
                // An object without a colour field called "color" is skipped.
                if (Color* c = ReflectedField::Find(target, "color", FieldKind::Color).Get<Color>())
                    *c = {v[0], v[1], v[2], v[3]};
                break;
            case AnimProperty::Active:
                // Acts only on a change, so a pose applied every frame does not repeat the
                // activation. Values from 0.5 up mean active.
                if (target->activeSelf() != (v[0] >= 0.5f)) target->SetActive(v[0] >= 0.5f);
                break;
        }
    }
}

}  // namespace engine
