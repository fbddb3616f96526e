// The daily screens read stored texts ("MakeList", "BoxOn") and configuration members ("TaskList",
// "DailyReward", "LuckySpin", "LuckyCost", "LuckyBaseReward", "LuckySpinBase") that a patch or a damaged save
// may hold anything in. The first byte picks which one the rest replaces; then the sign-in, the wheel and
// the tasks run their steps over it: nothing may crash, no owned amount may go below 0.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/json/JToken.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/progress/GameData.h"
#include "meta/daily/DailyRewards.h"
#include "meta/daily/DailyTask.h"
#include "meta/daily/FortuneWheelManager.h"
#include "tests/meta/fuzz/FuzzGame.h"

namespace {

using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using Tessel::Security::PlayerPrefsAES;

const char* const kMembers[] = {"TaskList",  "DailyReward",     "LuckySpin",
                                "LuckyCost", "LuckyBaseReward", "LuckySpinBase"};

struct Booted : metafuzz::FuzzGame {
    Booted() : FuzzGame(false) {
        // A spin in 17 frames: the steps, not the look, are under test.
        h.world().clocks().SetFrameStep(0.25);
        shipped = GameData::Ins()->ConfigureJson.Copy();
    }
    JObject shipped;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Booted booted;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    GameData& game = *GameData::Ins();
    game.ConfigureJson = booted.shipped.Copy();
    PlayerPrefsAES::SetString(DailyRewards::MAKE_LIST, "");
    PlayerPrefsAES::SetString(FortuneWheelManager::BOX_ON, "");
    const unsigned pick = data[0] % 8;
    if (pick == 0) PlayerPrefsAES::SetString(DailyRewards::MAKE_LIST, text);
    if (pick == 1) PlayerPrefsAES::SetString(FortuneWheelManager::BOX_ON, text);
    if (pick >= 2) game.ConfigureJson.Add(kMembers[pick - 2], JToken::OptParse(text, JToken()));
    PlayerPrefsAES::SetInt(DailyRewards::LAST_DAY_NUM, data[0] / 8 % 9);
    game.SetLuckyTurnNum(data[0]);
    game.ChangeItem(RewardType::PlayCoin, 500);
    game.ChangeItem(RewardType::Coupon, 3);

    engine::GameObject* holder = engine::GameObject::Create("Daily");
    auto* signIn = holder->AddComponent<DailyRewards>();
    auto* tasks = holder->AddComponent<DailyTask>();
    auto* wheel = holder->AddComponent<FortuneWheelManager>();
    booted.h.Step();
    signIn->CheckMakeList();
    for (int day = 0; day < 8; ++day) signIn->getReward(day);
    for (int n = 0; n < kTaskTypeCount; ++n) {
        const TaskType t = static_cast<TaskType>(n);
        tasks->AddProgress(t, tasks->GetTarget(t));
        tasks->ReceiveTask(t);
        tasks->Complete(t);
    }
    for (int k = 0; k < 4; ++k) wheel->TurnWheelByCoin();
    wheel->OnRefresh();
    wheel->TurnWheel();
    booted.h.RunFor(FortuneWheelManager::maxLerpRotationTime + 0.1);
    for (int m : FortuneWheelManager::kMilestones) wheel->GetBox(m);
    engine::DestroyImmediate(holder);
    booted.h.Step();
    metafuzz::FuzzGame::CheckAmounts();
    return 0;
}
