/*
 * Sends reward icons flying to their destinations with tweens. Fly matches each pair of arguments
 * with an image, sets the reward's sprite, shows the image and passes its transform to itemFly.
 * There a shrink and a move run side by side, and the callback after the move does the work of
 * arrival.
 */
#include "level-flow/SimpleFlyItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game-data/services/GameServices.h"
#include "game-data/services/IDailyRewards.h"

namespace {
constexpr float kFlyTime = 0.8f;
constexpr float kPopTime = 0.4f;
constexpr float kPopBelowScale = 0.78f;  // destinations shown smaller than this pop when an icon lands
}  // namespace

void SimpleFlyItem::Fly(const std::vector<engine::Value>& args) {
    if (args.size() % 2 != 0)
        engine::Debug::LogError(
            "SimpleFlyItem: Fly takes pairs of a reward number and a destination; the last "
            "entry has no pair");
    // The condition needs both halves of a pair: five entries give k = 0 and 1, and the entry at
    // index 4 is left out.
    for (size_t k = 0; 2 * k + 1 < args.size(); ++k) {
        engine::Image* image = k < images.size() ? images[k].Get() : nullptr;
        engine::Transform* goal = args[2 * k + 1].AsRef<engine::Transform>().Get();
        if (!image || !goal) {
            engine::Debug::LogError("SimpleFlyItem: no image " + std::to_string(k) +
                                    " or no destination to fly to");
            continue;
        }
        image->sprite = GameServices::Get<IDailyRewards>().rewardSprit(args[2 * k].AsInt());
        image->gameObject()->SetActive(true);
        itemFly(image->transform(), goal, nullptr);
    }
}

void SimpleFlyItem::itemFly(engine::Transform* flyItem, engine::Transform* target,
                            std::function<void()> onDone) {
    if (!flyItem || !target) return;
    // The callback runs only after the flight, when either object may be gone, so it holds
    // references and checks each one instead of keeping raw pointers.
    engine::Ref<engine::Transform> icon(flyItem), goal(target);
    engine::Tweens::Scale(flyItem, {0.5f, 0.5f, 1}, kFlyTime).SetEase(engine::Ease::InQuint);
    engine::TweenSequence flight = engine::Tweens::Sequence();
    flight.Append(engine::Tweens::Move(flyItem, target->position(), kFlyTime).SetEase(engine::Ease::InBack));
    flight.AppendCallback([icon, goal, onDone = std::move(onDone)] {
        if (engine::Transform* t = icon.Get()) t->gameObject()->SetActive(false);
        if (engine::Transform* g = goal.Get()) {
            engine::Vector3 own = g->localScale();
            // A destination at 0.7 jumps to 1.2 and shrinks back to 0.7; one at 1 is left alone.
            if (own.x <= kPopBelowScale)
                engine::Tweens::Scale(g, own, kPopTime).From(engine::Vector3(1.2f, 1.2f, 1));
        }
        if (onDone) onDone();
    });
}

void SimpleFlyItem::Describe(engine::Reflect<SimpleFlyItem>& r) {
    r.Base<ISimpleFlyItem>();
    r.Field("images", &SimpleFlyItem::images);
}
