#include "game-data/config/Configure.h"

#include <variant>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/json/JToken.h"
#include "framework/resources/UResources.h"

using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

namespace {

using Member = std::variant<float Configure::*, int Configure::*, bool Configure::*>;

// The fields a tuning document may set: everything but the run-time switches.
const std::vector<std::pair<const char*, Member>>& TunedFields() {
    static const std::vector<std::pair<const char*, Member>> fields = {
        {"swapTime", &Configure::swapTime},
        {"destroyTime", &Configure::destroyTime},
        {"dropTime", &Configure::dropTime},
        {"changingTime", &Configure::changingTime},
        {"hintDelay", &Configure::hintDelay},
        {"scoreItem", &Configure::scoreItem},
        {"finishedScoreItem", &Configure::finishedScoreItem},
        {"package1Amount", &Configure::package1Amount},
        {"package2Amount", &Configure::package2Amount},
        {"beginFiveMovesLevel", &Configure::beginFiveMovesLevel},
        {"beginRainbowLevel", &Configure::beginRainbowLevel},
        {"beginBombBreakerLevel", &Configure::beginBombBreakerLevel},
        {"beginFiveMovesCost1", &Configure::beginFiveMovesCost1},
        {"beginFiveMovesCost2", &Configure::beginFiveMovesCost2},
        {"beginRainbowCost1", &Configure::beginRainbowCost1},
        {"beginRainbowCost2", &Configure::beginRainbowCost2},
        {"beginBombBreakerCost1", &Configure::beginBombBreakerCost1},
        {"beginBombBreakerCost2", &Configure::beginBombBreakerCost2},
        {"keepPlayingCost", &Configure::keepPlayingCost},
        {"singleBreakerCost1", &Configure::singleBreakerCost1},
        {"singleBreakerCost2", &Configure::singleBreakerCost2},
        {"rowBreakerCost1", &Configure::rowBreakerCost1},
        {"rowBreakerCost2", &Configure::rowBreakerCost2},
        {"columnBreakerCost1", &Configure::columnBreakerCost1},
        {"columnBreakerCost2", &Configure::columnBreakerCost2},
        {"rainbowBreakerCost1", &Configure::rainbowBreakerCost1},
        {"rainbowBreakerCost2", &Configure::rainbowBreakerCost2},
        {"ovenBreakerCost1", &Configure::ovenBreakerCost1},
        {"ovenBreakerCost2", &Configure::ovenBreakerCost2},
        {"plusMoves", &Configure::plusMoves},
        {"showHint", &Configure::showHint},
        {"maxLevel", &Configure::maxLevel},
        {"checkSwap", &Configure::checkSwap},
        {"encouragingPopup", &Configure::encouragingPopup},
    };
    return fields;
}

// Stores the value when it has the field's kind (an int field takes only whole numbers).
bool Assign(Configure& c, const Member& member, const JToken& value) {
    if (auto* f = std::get_if<float Configure::*>(&member)) {
        if (!value.IsNumber()) return false;
        c.*(*f) = value.AsFloat();
        return true;
    }
    if (auto* i = std::get_if<int Configure::*>(&member)) {
        auto v = value.IsNumber() ? value.GetDouble() : std::nullopt;
        if (!v || *v != static_cast<double>(static_cast<int>(*v))) return false;
        c.*(*i) = static_cast<int>(*v);
        return true;
    }
    auto* b = std::get_if<bool Configure::*>(&member);
    if (!value.IsBool()) return false;
    c.*(*b) = value.AsBool();
    return true;
}

}  // namespace

std::vector<std::string> Configure::ApplyTuning(const std::string& jsonText) {
    std::vector<std::string> rejected;
    JObject doc = JObject::OptParse(jsonText, JObject(nullptr));
    if (doc == nullptr) {
        engine::Debug::LogError("Tuning: not a JSON object; the built-in values stay");
        return {"/"};
    }
    for (const std::string& key : doc.Keys()) {
        const Member* member = nullptr;
        for (const auto& [name, m] : TunedFields())
            if (key == name) member = &m;
        if (!member) {
            engine::Debug::LogError("Tuning: unknown field '" + key + "'");
            rejected.push_back(key);
        } else if (!Assign(*this, *member, doc[key])) {
            engine::Debug::LogError("Tuning: field '" + key + "' has a value of the wrong kind");
            rejected.push_back(key);
        }
    }
    return rejected;
}

void Configure::Awake() {
    if (!ClaimInstance()) return;
    auto text = UResources::Load<engine::TextAsset>(kTuningResource);
    if (text)
        ApplyTuning(text->text);
    else
        engine::Debug::LogWarning("Tuning: no resource \"Tuning\"; the built-in values stay");
}

void Configure::OnDestroy() {
    ReleaseInstance();
}

void Configure::Describe(engine::Reflect<Configure>& r) {
    r.Base<engine::Behaviour>();
    for (const auto& entry : TunedFields()) {
        const auto& name = entry.first;
        std::visit([&](auto m) { r.Field(name, m); }, entry.second);
    }
    r.Field("autoPopup", &Configure::autoPopup)
        .Field("beginFiveMoves", &Configure::beginFiveMoves)
        .Field("beginRainbow", &Configure::beginRainbow)
        .Field("beginBombBreaker", &Configure::beginBombBreaker)
        .Field("touchIsSwallowed", &Configure::touchIsSwallowed);
}
