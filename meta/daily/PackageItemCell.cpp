/*
 * Shows a description tip while the pointer is down. The name of the pressed object is the lookup
 * key: DescriptionKey maps it to a localisation key, SetItemDesText writes the translated text,
 * and releasing the pointer hides the tip.
 */
#include "meta/daily/PackageItemCell.h"

#include <utility>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "framework/localisation/LocalizedUtil.h"

std::string PackageItemCell::DescriptionKey(const std::string& itemName) {
    // The names must equal the slots' object names exactly, including case and spaces, so renaming
    // a slot object empties its tip.
    static const std::pair<const char*, const char*> keys[] = {{"Single Breaker", "Bag_Single"},
                                                               {"Row Breaker", "Bag_Row"},
                                                               {"Col Breaker", "Bag_Col"},
                                                               {"Rainbow Breaker", "Bag_Rainbow"},
                                                               {"Oven Breaker", "Bag_Oven"},
                                                               {"Begin 5 Moves", "Bag_FiveMoves"},
                                                               {"Begin Rainbow", "Bag_Begin_Rainbow"},
                                                               {"Begin Bomb Breaker", "Bag_Begin_Bomb"},
                                                               {"Coupon", "Bag_Coupon"}};
    for (const auto& [name, key] : keys)
        if (itemName == name) return key;
    return "";
}

void PackageItemCell::OnPointerDown(engine::PointerEventData& eventData) {
    // Takes the object the pointer's raycast hit, which may be a child of a slot; that object's
    // own name then decides the text.
    engine::GameObject* slot = eventData.pointerCurrentRaycast.gameObject.Get();
    engine::GameObject* tip = itemTips.Get();
    if (!slot || !tip) return;
    // The text is set while the tip may still be hidden, so the old description is not shown
    // first.
    SetItemDesText(slot->name);
    tip->SetActive(true);
    // The offset is in world units: a slot at y 2 puts the tip at y 3.5.
    tip->transform()->SetPosition(slot->transform()->position() + engine::Vector3(0, 1.5f, 0));
}

void PackageItemCell::OnPointerUp(engine::PointerEventData&) {
    if (engine::GameObject* tip = itemTips.Get()) tip->SetActive(false);
}

void PackageItemCell::SetItemDesText(const std::string& itemName) {
    engine::GameObject* tip = itemTips.Get();
    // Passing true includes inactive children, needed because the tip is usually hidden at this
    // point.
    auto* label = tip ? tip->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!label) return;
    const std::string key = DescriptionKey(itemName);
    // An unknown name clears the text instead of looking up an empty key.
    label->text = key.empty() ? std::string() : Tessel::Localization::LocalizedUtil::t(key);
}

void PackageItemCell::Describe(engine::Reflect<PackageItemCell>& r) {
    r.Base<engine::Behaviour>();
    r.Field("itemTips", &PackageItemCell::itemTips).Field("isHover", &PackageItemCell::isHover);
    r.Method("SetItemDesText", &PackageItemCell::SetItemDesText);
}
