// Daily tasks: progress stored per kind, completion at the configured target with its analytics event,
// completion that ends with the day, and the clear at the first start of a new day.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/services/GameServices.h"
#include "meta/daily/DailyTask.h"
#include "tests/meta/MetaFixture.h"

namespace {

using metatest::MetaTest;
using Tessel::Security::PlayerPrefsAES;

// Each test gets a fixed clock, booted game data and a recorder for statistics events. The
// recorder turns an event into one line of text, so comparing the whole list also checks how many
// events came and in what order.
class DailyTasks : public MetaTest {
protected:
    // The clock is set before the game data boots, so nothing in the boot sees another date.
    DailyTasks() {
        h.SetUnixSeconds(engine::DateTime::ToUnix(2026, 3, 10, 10, 0, 0));  // a morning, well inside the day
        BootGameData();
        GameClient::StatEvent::SetDispatch(
            [this](const std::string& id, const GameClient::StatEvent::Params* p) {
                std::string line = id;
                // The parameters may be null; the line is then the bare id.
                if (p)
                    for (const auto& [name, value] : *p)
                        line += " " + name + "=" + std::to_string(value.number());
                // std::to_string prints six decimals, which is why a value of 1 is expected as
                // "1.000000" below.
                reported.push_back(line);
            });
    }
    DailyTask* Open() { return engine::GameObject::Create("DailyTask")->AddComponent<DailyTask>(); }
    std::vector<std::string> reported;
};

// Wins 1 to 3 bring the progress to the target of 3. On the fourth pass IsComplete is already
// true, so nothing is added and no second event goes out.
TEST_F(DailyTasks, ALevelWonThreeTimesCompletesThePassLevelTaskOnce) {
    DailyTask* tasks = Open();
    h.Step();
    ASSERT_EQ(tasks->GetTarget(TaskType::PassLelve), 3) << "the shipped configuration";
    IDailyTask& seam = GameServices::DailyTasks();
    for (int win = 1; win <= 4; ++win) {
        // The board asks first, as it does after every won level.
        if (!seam.IsComplete(TaskType::PassLelve)) seam.AddProgress(TaskType::PassLelve, 1);
    }
    EXPECT_TRUE(seam.IsComplete(TaskType::PassLelve));
    EXPECT_EQ(tasks->GetProgress(TaskType::PassLelve), 3);
    // Progress is stored under a key that ends in the kind's number: 2 here, 1 for UseProps. The
    // default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(PlayerPrefsAES::GetInt("TaskProgress2", -1), 3);
    EXPECT_EQ(reported, (std::vector<std::string>{"每日任务各个任务 PassLelve=1.000000"}));
    EXPECT_FALSE(seam.IsComplete(TaskType::UseProps));
    EXPECT_TRUE(tasks->GetRewards(TaskType::PassLelve).Count() > 0);
}

TEST_F(DailyTasks, CountsSurviveARestartAndANewDayClearsThem) {
    DailyTask* tasks = Open();
    h.Step();
    tasks->AddProgress(TaskType::UseProps, 2);
    // The old model must be gone before the next Open, since a second one beside it would not be
    // registered. The 2 read below can then come only from the store.
    engine::DestroyImmediate(tasks->gameObject());

    tasks = Open();
    h.Step();
    EXPECT_EQ(tasks->GetProgress(TaskType::UseProps), 2) << "the same day";
    tasks->AddProgress(TaskType::UseProps, 1);
    EXPECT_TRUE(tasks->IsComplete(TaskType::UseProps));
    engine::DestroyImmediate(tasks->gameObject());

    // A whole day passes while no model exists, from 10:00 to 10:00 the next day, so it is the
    // next start that has to notice the new date.
    h.SkipTime(86400);
    h.Step();
    tasks = Open();
    h.Step();
    EXPECT_EQ(tasks->GetProgress(TaskType::UseProps), 0) << "the first start of a new day clears the counts";
    EXPECT_FALSE(tasks->IsComplete(TaskType::UseProps));
    EXPECT_EQ(PlayerPrefsAES::GetInt("TaskProgress1", -1), 0);
}

// Midnight is the edge of the day: a completion at exactly 00:00:00 must count for the day that
// begins, not for the one before.
TEST_F(DailyTasks, ACompletionInTheFirstSecondOfTheDayCountsForThatDay) {
    h.SetUnixSeconds(engine::DateTime::ToUnix(2026, 3, 11, 0, 0, 0));
    h.Step();
    DailyTask* tasks = Open();
    h.Step();
    tasks->AddProgress(TaskType::GetChease, tasks->GetTarget(TaskType::GetChease));
    EXPECT_TRUE(tasks->IsComplete(TaskType::GetChease));
    // Here the model lives on across midnight, so the completion has to end without a restart.
    h.SkipTime(86400);
    h.Step();
    EXPECT_FALSE(tasks->IsComplete(TaskType::GetChease)) << "and ends with it";
}

TEST_F(DailyTasks, TheFirstModelRegistersAndACopyStaysOut) {
    DailyTask* first = Open();
    DailyTask* copy = Open();
    EXPECT_EQ(DailyTask::Ins(), first);
    EXPECT_EQ(&GameServices::DailyTasks(), static_cast<IDailyTask*>(first));
    // Only the copy goes; its teardown must not clear a registration that belongs to the first
    // model.
    engine::DestroyImmediate(copy->gameObject());
    EXPECT_EQ(DailyTask::Ins(), first) << "destroying the copy leaves the registration";
}

}  // namespace
