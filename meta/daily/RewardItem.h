#pragma once
// One reward cell: the icon of a reward kind (from the sign-in's icon table), "+amount", and a claimed look
// (background, green label outline, tick that pops in). Used by the reward popup, the daily tasks, the
// sign-in and the lucky wheel; parts a cell's design leaves unset are skipped.

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "framework/json/JToken.h"

class RewardItem : public engine::Behaviour {
public:
    static constexpr const char* kClaimedColour = "#0C9F2E";
    static constexpr float kTickPopTime = 0.5f;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::GameObject> tick;                // the claimed mark
    std::vector<engine::Ref<engine::Image>> tickImages;  // parts of the mark that pop in
    engine::Ref<engine::GameObject> tickHide;            // shown while not claimed
    engine::Ref<engine::GameObject> succBg;              // the claimed background
    engine::Ref<engine::Outline> dayOutline;             // outline of the cell's label
    engine::Color succColor{1, 1, 1, 1};
    int _type = 0;  // the reward kind shown

    /// Shows reward kind `type` with "+amount".
    void SetData(int type, int amountValue);
    /// The claimed look; with `anim` the tick's parts pop in from 1.5 times their size.
    void SetTick(bool anim);
    /// Entry `i` of a reward list as an object: an empty one past the list's end or for an entry of another
    /// kind, so a short or damaged list shows empty cells instead of failing.
    static Tessel::Data::Json::JObject EntryAt(const Tessel::Data::Json::JArray& list, int i);
    /// The icon of a reward kind, from the icon table; null for no known kind.
    static std::shared_ptr<engine::Sprite> getIcon(int type);

    static void Describe(engine::Reflect<RewardItem>& r);
};
