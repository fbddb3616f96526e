// The daily-task popup: one panel per task type, the online-time countdown fed by the ticker (game seconds
// only), the claim on any panel's button with its reward, the claimed look sinking to the bottom, and the
// pass-level panel's way to the level.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/security/PlayerPrefsAES.h"
#include "meta/daily/DailyTask.h"
#include "meta/daily/DailyTaskPopup.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/daily/OnlineCD.h"
#include "tests/meta/MetaPopupFixture.h"

namespace metapopups {
namespace {

using Tessel::Security::PlayerPrefsAES;

// Starts a task model with its ticker, opens the popup and checks the panels against the model.
// Progress goes into DailyTask, either from the ticker or through AddProgress, and the panels show
// it; a press on a panel goes the other way and claims the reward or leads to a level. The model
// must exist before the popup opens, as the panels take their state from it. The fixed morning
// keeps even the longest test, a little over an hour of clock time, within one day.
constexpr int64_t kMorning = 1798624800;  // 2026-12-30 10:00:00 UTC

class TaskPanels : public MetaPopupFixture {
protected:
    TaskPanels() {
        h.SetTimeZoneOffset(0);
        h.SetUnixSeconds(kMorning);
    }
    /// The model (with an online-time target of `online` seconds) and the ticker.
    DailyTask* Start(int online = 600) {
        // Entry 4 is the online task, the same index as in progress and completeTime below. The
        // target is written before the component is added, so the new model starts with it.
        Data().ConfigureJson["TaskList"]["4"].Set("Target", online);
        engine::GameObject* model = engine::GameObject::Create("TaskModel");
        DailyTask* tasks = model->AddComponent<DailyTask>();
        model->AddComponent<OnlineCD>();
        h.Step();
        return tasks;
    }
    engine::GameObject* OpenPopup() {
        engine::GameObject* popup = Open("Prefabs/Popups/DailyTaskPopup", true, true);
        h.Step();
        return popup;
    }
    // Gives null when the child or its component is missing, but expects the popup itself to
    // exist.
    static DailyTaskPopup* Panel(engine::GameObject* popup, const std::string& name) {
        engine::Transform* t = popup->transform()->Find("Tasks/" + name);
        return t ? t->gameObject()->GetComponent<DailyTaskPopup>() : nullptr;
    }
};

TEST_F(TaskPanels, EachTaskHasItsPanel) {
    Start();
    engine::GameObject* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The names are those of the prefab's children and must be kept letter for letter, since Panel
    // looks them up by path.
    const std::pair<const char*, TaskType> panels[] = {{"WatchAD", TaskType::WatchAD},
                                                       {"UseProps", TaskType::UseProps},
                                                       {"PassLelve", TaskType::PassLelve},
                                                       {"GetChease", TaskType::GetChease},
                                                       {"OnlineTime", TaskType::OnlineTime}};
    for (const auto& [name, type] : panels) {
        SCOPED_TRACE(name);
        DailyTaskPopup* panel = Panel(popup, name);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->CurTaskType, type);
        EXPECT_EQ(panel->ButtonText->text, "Go");
        // The expected reward comes from the model, not from fixed numbers, so a change in the
        // configuration does not break the test.
        const JArray rewards = DailyTask::Ins()->GetRewards(type);
        EXPECT_EQ(panel->rewardItems[0]->_type, rewards[0]["itemId"].OptInt(-1));
        EXPECT_EQ(panel->rewardItems[0]->amount->text, "+" + std::to_string(rewards[0]["amount"].OptInt(0)));
    }
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(TaskPanels, TheOnlineCountdownRunsOnGameSeconds) {
    struct Row {
        int target;
        const char* first;  // the countdown after the first tick
    };
    // 3700 s are 1 h 1 min 40 s. Only minutes and seconds are shown, hence 01:40 and, one tick
    // later, 01:39.
    for (const Row row : {Row{600, "09:59"}, Row{3700, "01:39"}}) {
        SCOPED_TRACE(row.target);
        engine::GameObject* holder = engine::GameObject::Find("TaskModel");
        // The model of the row before must go first, or two of them with different targets would
        // be alive together.
        if (holder) engine::DestroyImmediate(holder);
        DailyTask* tasks = Start(row.target);
        // The second counted for the row before is also in the preferences, so the stored and the
        // loaded progress are both put back to 0. Otherwise the second countdown would not start
        // at its full target.
        PlayerPrefsAES::SetInt(DailyTask::ProgressKey(TaskType::OnlineTime), 0);
        tasks->progress[4] = 0;
        engine::GameObject* popup = OpenPopup();
        DailyTaskPopup* panel = Panel(popup, "OnlineTime");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->CD->text, row.target == 600 ? "10:00" : "01:40")
            << "an hour or more loses its hours";
        h.RunFor(1.0);
        EXPECT_EQ(panel->CD->text, row.first);
        engine::DestroyImmediate(popup);
    }
}

TEST_F(TaskPanels, TenMinutesOnlineCompleteTheTask) {
    DailyTask* tasks = Start(600);
    engine::GameObject* popup = OpenPopup();
    DailyTaskPopup* panel = Panel(popup, "OnlineTime");
    // A paused game and a clock jump add nothing: only game seconds count.
    engine::Time::SetTimeScale(0);
    h.RunFor(5);
    // The time scale is global to the engine; at 0 the ticker would never count the 600 s that
    // follow.
    engine::Time::SetTimeScale(1);
    h.SkipTime(3600);
    h.Step();
    EXPECT_EQ(tasks->GetProgress(TaskType::OnlineTime), 0);
    EXPECT_EQ(panel->CD->text, "10:00");
    // 599 whole seconds are counted and one is left. The next full second reaches 600 and turns
    // the countdown into the claim button.
    h.RunFor(599.5);
    EXPECT_EQ(panel->CD->text, "00:01");
    EXPECT_FALSE(tasks->IsComplete(TaskType::OnlineTime));
    h.RunFor(1.0);
    EXPECT_TRUE(tasks->IsComplete(TaskType::OnlineTime));
    EXPECT_EQ(panel->CD->text, "00:00");
    EXPECT_FALSE(panel->CD->gameObject()->activeSelf());
    EXPECT_TRUE(panel->ButtonText->gameObject()->activeSelf());
    EXPECT_EQ(panel->ButtonText->text, "Claim");
    h.RunFor(5);
    EXPECT_EQ(tasks->GetProgress(TaskType::OnlineTime), 600) << "a complete task counts no more";

    panel->OnOlineTimeClick();
    h.Step();
    EXPECT_TRUE(tasks->IsReceived(TaskType::OnlineTime));
    // Claiming resets the count, so from here on only the received mark tells a finished task from
    // an untouched one. The time of the claim is kept in memory and in the preferences alike.
    EXPECT_EQ(tasks->GetProgress(TaskType::OnlineTime), 0);
    EXPECT_EQ(PlayerPrefsAES::GetLong(DailyTask::CompleteTimeKey(TaskType::OnlineTime), 0),
              tasks->completeTime[4]);
    ASSERT_NE(RewardPopup(), nullptr);
    // The rewards reach the popup through a static field, so it is compared as text with what the
    // model lists for this task.
    EXPECT_EQ(GetItemPopup::_rewards.ToString(), tasks->GetRewards(TaskType::OnlineTime).ToString());
    EXPECT_EQ(panel->ButtonText->text, "Done");
    // Index 4 is the last place among the five panels.
    EXPECT_EQ(panel->transform()->GetSiblingIndex(), 4) << "a claimed task sinks to the bottom";
    h.RunFor(1);
    EXPECT_FLOAT_EQ(panel->progress->value, 1) << "a full bar although the count is back to 0";
}

TEST_F(TaskPanels, AClaimablePassLevelPanelClaimsAndStays) {
    DailyTask* tasks = Start();
    // Three passed levels meet the target. They are added before the popup opens, so the panel
    // shows Claim from the start.
    tasks->AddProgress(TaskType::PassLelve, 3);
    engine::GameObject* popup = OpenPopup();
    DailyTaskPopup* panel = Panel(popup, "PassLelve");
    EXPECT_EQ(panel->ButtonText->text, "Claim");
    // This handler has two ways: a finished task is claimed and the popup stays open, while an
    // unfinished one leads to a level, as the last test shows.
    panel->OnPlayGameClick();
    h.Step();
    EXPECT_TRUE(tasks->IsReceived(TaskType::PassLelve));
    EXPECT_EQ(Tip(), "You've finished this task today!");
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_NE(RewardPopup(), nullptr);
    EXPECT_EQ(panel->ButtonText->text, "Done");
    // Claimed: the same press only toasts again.
    engine::DestroyImmediate(RewardPopup());
    panel->OnPlayGameClick();
    h.Step();
    // No second popup means that a claimed task does not pay again.
    EXPECT_EQ(RewardPopup(), nullptr);
}

TEST_F(TaskPanels, AnOpenPassLevelPanelLeadsToTheOpenedLevel) {
    Start();
    Data().SaveOpendedLevel(4);
    engine::GameObject* popup = OpenPopup();
    engine::Ref<engine::GameObject> open(popup);
    // Pressed on the panel for props, whose unfinished task takes the same way to the level as the
    // one for passed levels.
    Panel(popup, "UseProps")->OnPlayGameClick();
    // Time for the popup to close; the Ref taken above then turns false, and the loader holds the
    // opened level, 4.
    h.RunFor(0.6);
    EXPECT_FALSE(open) << "the task popup closed";
    EXPECT_EQ(Loader().level, 4);
    EXPECT_NE(engine::GameObject::Find("Canvas/LevelPopup"), nullptr);
}

}  // namespace
}  // namespace metapopups
