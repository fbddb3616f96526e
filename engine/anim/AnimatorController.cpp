/*
 * Builds an animator controller from JSON text and checks it on the way, so that Animator can use
 * state indices and clips without testing them again. The small readers each take a value and a
 * path naming its place; on a bad value they throw, and FromJson turns that into its error text
 * and returns null. Parameters are read first, then states with their clips, then transitions,
 * because conditions look up parameters and transitions look up states.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::json;

/// A bad file: carries the place and the reason to FromJson, which turns it into its error text.
struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gives texts such as "states[0].clip.length: must not be negative". It never returns, so callers
// can go on as if the check had passed.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw Bad(where + ": " + what);
}

// The pointer leads into the parsed document and is valid only as long as that lives. A key whose
// value is JSON null counts as present, so it fails the type checks instead of taking a fallback.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The fallback stands in only for an absent key; a value of the wrong type fails even where the
// key is optional.
std::string String(const Json& object, const char* key, const std::string& where, bool required,
                   const std::string& fallback = {}) {
    const Json* v = Member(object, key);
    if (!v) {
        if (required) Fail(where, std::string("\"") + key + "\" is missing");
        return fallback;
    }
    if (!v->is_string()) Fail(where, std::string("\"") + key + "\" must be a string");
    return v->get<std::string>();
}

float Number(const Json& v, const std::string& where) {
    if (!v.is_number()) Fail(where, "must be a number");
    double d = v.get<double>();
    // The limit also keeps the conversion to float from overflowing.
    if (!std::isfinite(d) || std::fabs(d) > 1e9) Fail(where, "must be a finite number");
    return static_cast<float>(d);
}

// Adds the key to the path, so a bad speed is reported at "states[0].speed".
float Number(const Json& object, const char* key, const std::string& where, float fallback) {
    const Json* v = Member(object, key);
    return v ? Number(*v, where + "." + key) : fallback;
}

bool Bool(const Json& object, const char* key, const std::string& where, bool fallback) {
    const Json* v = Member(object, key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(where + "." + key, "must be true or false");
    return v->get<bool>();
}

const Json& Array(const Json& object, const char* key, const std::string& where, bool required) {
    // Static because the function returns a reference: an absent optional array must still refer
    // to something that outlives the call.
    static const Json empty = Json::array();
    const Json* v = Member(object, key);
    if (!v) {
        if (required) Fail(where, std::string("\"") + key + "\" is missing");
        return empty;
    }
    if (!v->is_array()) Fail(where + "." + key, "must be an array");
    return *v;
}

void RequireObject(const Json& v, const std::string& where) {
    if (!v.is_object()) Fail(where, "must be an object");
}

// Names must match exactly, including case; "Position" is refused.
AnimProperty PropertyOf(const std::string& name, const std::string& where) {
    static const std::pair<const char*, AnimProperty> names[] = {
        {"position", AnimProperty::Position}, {"scale", AnimProperty::Scale},
        {"rotation", AnimProperty::Rotation}, {"alpha", AnimProperty::Alpha},
        {"color", AnimProperty::Color},       {"active", AnimProperty::Active}};
    for (auto& [n, p] : names)
        if (name == n) return p;
    Fail(where, "unknown property '" + name + "' (position, scale, rotation, alpha, color or active)");
}

// Leaves a track with at least one key, sorted by time, as Sample and ReadClip need it.
AnimTrack ReadTrack(const Json& j, const std::string& where) {
    RequireObject(j, where);
    AnimTrack track;
    track.path = String(j, "path", where, false);
    track.property = PropertyOf(String(j, "property", where, true), where + ".property");
    std::string interpolation = String(j, "interpolation", where, false, "linear");
    if (interpolation == "linear")
        track.interpolation = AnimInterpolation::Linear;
    else if (interpolation == "step")
        track.interpolation = AnimInterpolation::Step;
    else
        Fail(where + ".interpolation", "must be \"linear\" or \"step\"");
    // Overrides even an explicit "linear". Blended from 0 at 0 s to 1 at 2 s, the value would pass
    // Animator's threshold of 0.5 at 1 s, halfway to the key that should switch it.
    if (track.property == AnimProperty::Active) track.interpolation = AnimInterpolation::Step;
    const Json& keys = Array(j, "keys", where, true);
    if (keys.empty()) Fail(where + ".keys", "needs at least one key");
    size_t width = static_cast<size_t>(AnimTrack::Width(track.property));
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string at = where + ".keys[" + std::to_string(i) + "]";
        const Json& k = keys[i];
        // The time comes first, then the values: an alpha key has 2 numbers, a position key 4 and
        // a colour key 5. Longer keys are refused too, which also keeps the loop below within the
        // four values of AnimKey.
        if (!k.is_array() || k.size() != width + 1)
            Fail(at, "must be [time, " + std::to_string(width) + " value" + (width > 1 ? "s" : "") + "]");
        AnimKey key;
        key.time = Number(k[0], at);
        if (key.time < 0) Fail(at, "time must not be negative");
        for (size_t v = 0; v < width; ++v) key.value[v] = Number(k[v + 1], at);
        track.keys.push_back(key);
    }
    // Sample searches forward and needs this order. Keys of equal time stay in file order, so the
    // later one in the file gives the value after a jump.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    return track;
}

std::shared_ptr<AnimationClip> ReadClip(const Json* j, const std::string& name, const std::string& where) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    // A state without a clip gets an empty one of length 0 rather than null, because Animator uses
    // the clip without a test.
    if (!j) return clip;
    RequireObject(*j, where);
    const Json& tracks = Array(*j, "tracks", where, false);
    float last = 0;
    for (size_t i = 0; i < tracks.size(); ++i) {
        clip->tracks.push_back(ReadTrack(tracks[i], where + ".tracks[" + std::to_string(i) + "]"));
        // The last key exists and is the latest, since ReadTrack refuses empty lists and sorts.
        last = std::max(last, clip->tracks.back().keys.back().time);
    }
    // Without a "length" the clip ends at its latest key: tracks ending at 1.5 s and 2 s give 2 s.
    // A shorter given length is accepted and cuts off the keys behind it.
    clip->length = Number(*j, "length", where, last);
    if (clip->length < 0) Fail(where + ".length", "must not be negative");
    clip->loop = Bool(*j, "loop", where, false);
    return clip;
}

// Needs the parameters of `c` to be complete, as the name and type are checked against them.
AnimCondition ReadCondition(const Json& j, const AnimatorController& c, const std::string& where) {
    RequireObject(j, where);
    AnimCondition cond;
    bool trigger = Member(j, "trigger") != nullptr, flag = Member(j, "bool") != nullptr;
    // Equal flags mean that both keys are there or neither is; both cases are refused.
    if (trigger == flag) Fail(where, "needs either \"trigger\" or \"bool\"");
    cond.type = trigger ? AnimParameterType::Trigger : AnimParameterType::Bool;
    cond.parameter = String(j, trigger ? "trigger" : "bool", where, true);
    const AnimParameter* p = c.FindParameter(cond.parameter);
    if (!p) Fail(where, "unknown parameter '" + cond.parameter + "'");
    if (p->type != cond.type) Fail(where, "parameter '" + cond.parameter + "' is of another type");
    // A bool condition without "is" waits for true. For a trigger "is" is not read.
    cond.value = flag ? Bool(j, "is", where, true) : true;
    return cond;
}

}  // namespace

// Compares in order and returns the first match, or -1. FromJson refuses duplicate names, so in
// its controllers the match is the only one.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the vector, so adding a parameter may invalidate it.
const AnimParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& text,
                                                                 std::string& error) {
    error.clear();
    // The last argument turns parse exceptions off; bad text comes back as a discarded value,
    // tested next.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    // Filled step by step but returned only at the end, so a failure on the way drops the partial
    // controller.
    auto c = std::make_shared<AnimatorController>();
    try {
        RequireObject(root, "controller");
        const Json& params = Array(root, "parameters", "controller", false);
        for (size_t i = 0; i < params.size(); ++i) {
            std::string where = "parameters[" + std::to_string(i) + "]";
            RequireObject(params[i], where);
            AnimParameter p;
            p.name = String(params[i], "name", where, true);
            std::string type = String(params[i], "type", where, true);
            if (type == "trigger")
                p.type = AnimParameterType::Trigger;
            else if (type == "bool")
                p.type = AnimParameterType::Bool;
            else
                Fail(where + ".type", "must be \"trigger\" or \"bool\"");
            p.defaultValue = Bool(params[i], "default", where, false);
            // Checked before the parameter is added, or it would find itself.
            if (c->FindParameter(p.name)) Fail(where, "a second parameter called '" + p.name + "'");
            c->parameters.push_back(p);
        }

        const Json& states = Array(root, "states", "controller", true);
        if (states.empty()) Fail("states", "needs at least one state");
        for (size_t i = 0; i < states.size(); ++i) {
            std::string where = "states[" + std::to_string(i) + "]";
            RequireObject(states[i], where);
            AnimState s;
            s.name = String(states[i], "name", where, true);
            // Transitions and Play find states by name, so a second state with the same name could
            // never be reached.
            if (c->FindState(s.name) >= 0) Fail(where, "a second state called '" + s.name + "'");
            s.speed = Number(states[i], "speed", where, 1);
            s.clip = ReadClip(Member(states[i], "clip"), s.name, where + ".clip");
            c->states.push_back(std::move(s));
        }
        // Transitions once every state is known, so they may point forward.
        for (size_t i = 0; i < states.size(); ++i) {
            // Each entry of the array added exactly one state above, so index i means the same
            // state in both lists.
            const Json& list = Array(states[i], "transitions", "states[" + std::to_string(i) + "]", false);
            for (size_t k = 0; k < list.size(); ++k) {
                std::string where =
                    "states[" + std::to_string(i) + "].transitions[" + std::to_string(k) + "]";
                const Json& j = list[k];
                RequireObject(j, where);
                AnimTransition t;
                t.to = String(j, "to", where, true);
                // Resolved to an index once, so Animator changes state without a search by name.
                t.toState = c->FindState(t.to);
                if (t.toState < 0) Fail(where, "unknown state '" + t.to + "'");
                // Presence is kept apart from the value, because an exit time of 0 is allowed. It
                // is counted in clip lengths: 2.5 on a looping clip means halfway through the
                // third play.
                if (const Json* exit = Member(j, "exitTime")) {
                    t.hasExitTime = true;
                    t.exitTime = Number(*exit, where + ".exitTime");
                    if (t.exitTime < 0) Fail(where + ".exitTime", "must not be negative");
                }
                const Json& when = Array(j, "when", where, false);
                for (size_t w = 0; w < when.size(); ++w)
                    t.conditions.push_back(
                        ReadCondition(when[w], *c, where + ".when[" + std::to_string(w) + "]"));
                // An empty condition list always passes in Animator::CanFire, so only an exit time
                // could hold such a transition back.
                if (!t.hasExitTime && t.conditions.empty())
                    Fail(where, "needs an exit time or a condition, or it would fire at once");
                c->states[i].transitions.push_back(std::move(t));
            }
        }
        // The first state is the default when none is named; front() is valid because an empty
        // list was refused above.
        std::string initial = String(root, "defaultState", "controller", false, c->states.front().name);
        c->defaultState = c->FindState(initial);
        if (c->defaultState < 0) Fail("defaultState", "unknown state '" + initial + "'");
    } catch (const Bad& bad) {
        error = bad.what();
        return nullptr;
    } catch (const Json::exception& e) {
        // Exceptions of the JSON library end the same way, as an error text and null, so they do
        // not reach the caller.
        error = e.what();
        return nullptr;
    }
    return c;
}

}  // namespace engine
