/*
 * Draws one reward cell and switches it to its claimed look, checking each part before use so that
 * differing cell designs can share it. SetData shows a kind and amount, SetTick marks it claimed,
 * and EntryAt reads reward lists without failing on bad indexes.
 */
#include "meta/daily/RewardItem.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game-data/services/GameServices.h"
#include "game-data/services/IDailyRewards.h"

void RewardItem::SetData(int type, int amountValue) {
    _type = type;
    if (engine::Image* image = icon.Get()) image->sprite = getIcon(type);
    if (engine::Text* text = amount.Get()) text->text = "+" + std::to_string(amountValue);
}

Tessel::Data::Json::JObject RewardItem::EntryAt(const Tessel::Data::Json::JArray& list, int i) {
    // The null and type tests come before Count. In a list of 7 entries, index 6 is the last one
    // read and 7 gives an empty object.
    if (list == nullptr || !list.IsArray() || i < 0 || i >= list.Count())
        return Tessel::Data::Json::JObject();
    return list[i].OptObject();
}

std::shared_ptr<engine::Sprite> RewardItem::getIcon(int type) {
    // The icon table belongs to the IDailyRewards service, which is asked anew on each call.
    return GameServices::Get<IDailyRewards>().rewardSprit(type);
}

void RewardItem::SetTick(bool anim) {
    if (engine::GameObject* bg = succBg.Get()) bg->SetActive(true);
    if (engine::Outline* outline = dayOutline.Get()) {
        // Overwrites succColor, so a value set through the reflected field does not decide the
        // claimed colour.
        engine::Color::TryParseHtml(kClaimedColour, succColor);
        outline->effectColor = succColor;
    }
    if (engine::GameObject* mark = tick.Get()) mark->SetActive(true);
    if (engine::GameObject* hide = tickHide.Get()) hide->SetActive(false);
    if (!anim) return;
    for (const auto& part : tickImages) {
        engine::Image* image = part.Get();
        if (!image) continue;
        engine::Transform* t = image->transform();
        // The part's present scale is the end value and From sets the start: a part at scale 1
        // goes from 1.5 to 1. InBack first swings slightly past 1.5, then shrinks.
        engine::Tweens::Scale(t, t->localScale(), kTickPopTime)
            .From(engine::Vector3(1.5f, 1.5f, 1))
            .SetEase(engine::Ease::InBack);
    }
}

void RewardItem::Describe(engine::Reflect<RewardItem>& r) {
    r.Base<engine::Behaviour>();
    r.Field("icon", &RewardItem::icon)
        .Field("amount", &RewardItem::amount)
        .Field("tick", &RewardItem::tick)
        .Field("tickImages", &RewardItem::tickImages)
        .Field("tickHide", &RewardItem::tickHide)
        .Field("succBg", &RewardItem::succBg)
        .Field("dayOutline", &RewardItem::dayOutline)
        .Field("succColor", &RewardItem::succColor);
}
