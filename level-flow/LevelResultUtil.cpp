/*
 * Serves the level result screens: it counts a number up in a label, pays coins for a watched
 * video, varies the button order and reports the outcome. The parts are independent and keep no
 * state here. The counter runs over frames as a coroutine and the video answers through callbacks,
 * so both hold Refs and test them again before use, as the screen may have closed meanwhile.
 */
#include "level-flow/LevelResultUtil.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/json/JObject.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/events/StatEvent.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"

using Tessel::Localization::LocalizedUtil;

namespace {
void Show(const engine::Ref<engine::Text>& label, int value) {
    if (engine::Text* t = label.Get()) t->text = std::to_string(value);
}

// A null answer counts as not watched, and the null test has to come before the subscript.
bool WatchedToTheEnd(const Tessel::Data::Json::JObject& answer) {
    return answer != nullptr && answer["Status"].OptBool(false);
}
}  // namespace

// From 0 to 100 in one second, the label shows 25 after a quarter of a second. The parameters are
// taken by value because they must outlive each suspension. A time of zero or less skips the loop
// and shows the target at once.
engine::Coroutine LevelResultUtil::CountUp(int start, int target, engine::Ref<engine::Text> label, float time) {
    float elapsed = 0;
    while (elapsed < time) {
        if (!label) co_return;
        float value = engine::Mathf::Lerp(static_cast<float>(start), static_cast<float>(target), elapsed / time);
        Show(label, engine::Mathf::FloorToInt(value));
        elapsed += engine::Time::deltaTime();
        co_await engine::WaitForEndOfFrame();
    }
    // The loop ends before the fraction reaches 1 and rounds down, so the exact target is written
    // here.
    Show(label, target);
}

// The won flag goes only into the statistic and does not change the reward.
void LevelResultUtil::WatchVideoForCoins(bool won, engine::Ref<engine::GameObject> adBtn) {
    IAdsModule& ads = GameServices::Client().Ads();
    if (ads.IsVideoReady("")) {
        ads.ShowVideo(
            "", [](const Tessel::Data::Json::JObject&) { GameServices::Music().ADStart(); },
            [adBtn](const Tessel::Data::Json::JObject& answer) {
                // Runs before the check, so the music is told of the end after an aborted video
                // too.
                GameServices::Music().ADFinish();
                if (!WatchedToTheEnd(answer)) {
                    CommonTip::Show(LocalizedUtil::t("Watch_Ad_Not_Complete"));
                    return;
                }
                if (GameData* data = GameData::Ins()) data->ChangeItem(RewardType::PlayCoin, kVideoCoins);
                if (engine::GameObject* button = adBtn.Get()) button->SetActive(false);
                CommonTip::Show(LocalizedUtil::t("GetCoin", {kVideoCoins}));
            });
    } else {
        CommonTip::Show(LocalizedUtil::t("WatchAd_NoVideo"));
    }
    // Counts the click itself: it does not wait for the video to finish and is also sent when none
    // was ready.
    GameClient::StatEvent::结算激励广告点击.Trigger({{"胜利", won}});
}

// A draw above 0.5 makes the button the second child of its parent; otherwise the layout's order
// stays. A null button is ignored.
void LevelResultUtil::MaybeSwapButton(engine::GameObject* button) {
    // A look draw: the order of the buttons decides nothing in the game.
    if (button && engine::Random::Look().value() > 0.5f) button->transform()->SetSiblingIndex(1);
}

int LevelResultUtil::Level() {
    const LevelLoader* loader = LevelLoader::instance();
    return loader ? loader->level : 0;
}

// Level and outcome travel as one value, so a win on level 12 is sent as "12_胜利" and a loss as
// "12_失败". Without a loader the level part is 0.
void LevelResultUtil::ReportResult(bool won) {
    GameClient::StatEvent::等级胜负.Trigger({{"等级", std::to_string(Level()) + (won ? "_胜利" : "_失败")}});
}
