// Mails: identity, the red dot, the list stored as it changes by the returning-player mail; the reward
// popup credits its list when it starts; VIP; the map's 30-level locks; the animated button's delay.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/mail/PlayerFlyBack.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "meta/daily/DailyRewards.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/daily/MailInfoData.h"
#include "meta/daily/MailRedPoint.h"
#include "meta/map/MapScene.h"
#include "meta/settings/AnimatedButton.h"
#include "meta/shop/VIPManager.h"
#include "tests/meta/MetaFixture.h"

namespace {

using metatest::MetaTest;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;

TEST_F(MetaTest, AMailIsItselfAndTheRedDotFollowsTheList) {
    engine::GameObject* dot = engine::GameObject::Create("MailRedPoint");
    dot->AddComponent<MailRedPoint>();
    h.Step();
    EXPECT_FALSE(dot->activeSelf()) << "no mail: no dot";
    auto a = std::make_shared<MailInfo>();
    a->itemInfos = {{RewardType::Coupon, 1}};
    // A copy with the same content but its own identity. The list compares the mails themselves,
    // so b is accepted while the second a is not.
    auto b = std::make_shared<MailInfo>(*a);
    MailInfoData::AddMail(a);
    MailInfoData::AddMail(a);
    MailInfoData::AddMail(b);
    EXPECT_EQ(MailInfoData::GetMailListCount(), 2) << "the same mail once, an equal one twice";
    // The dot's object is inactive at this point, yet Ins still reaches the component, which is
    // how a hidden dot can show itself again.
    MailRedPoint::Ins()->Check();
    EXPECT_TRUE(dot->activeSelf());
    MailInfoData::RemoveMail(a);
    MailInfoData::RemoveMail(b);
    MailRedPoint::Ins()->Check();
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(MetaTest, TheReturningPlayersGiftLandsInTheMailListAndIsStoredWithIt) {
    engine::GameObject* dot = engine::GameObject::Create("MailRedPoint");
    dot->AddComponent<MailRedPoint>();
    h.Step();
    // The quit time must be stored before the clock is moved, so that the player appears to have
    // been away for four days.
    Tessel::Security::PlayerPrefsAES::SetLong("LastQuitTime",
                                              PlayerFlyBack::LocalTicks(engine::Time::LocalNow()));
    h.SkipTime(4 * 86400);
    engine::GameObject* map = engine::GameObject::Create("Map");
    map->AddComponent<PlayerFlyBack>();
    h.Step();
    ASSERT_EQ(MailInfoData::GetMailListCount(), 1);
    EXPECT_TRUE(dot->activeSelf());
    // The flag is stored along with the gift and records that it has been given.
    EXPECT_TRUE(Tessel::Security::PlayerPrefsAES::GetBool("alreadyBackOnce", false));
    // Looks into the raw stored text, since the list in memory alone would not prove that the mail
    // was saved.
    EXPECT_NE(engine::PlayerPrefs::GetString("MailCache", "").find("\"RewardType\":2"), std::string::npos);
    // Claiming the mail removes it from the store at once.
    MailInfoData::RemoveMail(MailInfoData::GetMailList()[0]);
    EXPECT_EQ(engine::PlayerPrefs::GetString("MailCache", ""), "[]");
    engine::DestroyImmediate(map);
}

/// Opens the reward popup by instancing an object with the popup component under it.
class TestOpener : public IPopupOpener {
public:
    // The reference reads as null once the popup is destroyed, so InsPopup can report a closed
    // popup without being told.
    engine::Ref<engine::GameObject> last;
    int opened = 0;
    void OpenPopup(bool isAddBg, bool addWinBg) override {
        EXPECT_FALSE(isAddBg);
        EXPECT_FALSE(addWinBg);
        ++opened;
        engine::GameObject* popup = engine::GameObject::Create("GetItemPopup");
        // Adding the component does not start it; that happens in the next step, and the test
        // relies on this gap.
        popup->AddComponent<GetItemPopup>();
        last = engine::Ref<engine::GameObject>(popup);
    }
    engine::GameObject* InsPopup() const override { return last.Get(); }
};

TEST_F(MetaTest, TheRewardPopupCreditsItsListWhenItStarts) {
    BootGameData();
    TestOpener* opener = GameData::Ins()->gameObject()->AddComponent<TestOpener>();
    GameData::Ins()->getItemPopup = engine::Ref<IPopupOpener>(opener);
    GameData::Ins()->SetAmount(RewardType::PlayCoin, 100);
    int closed = 0;
    // Four cases in one list: coins (kind 8), a booster, an entry without an amount, and a kind
    // that does not exist.
    JArray list{JObject{{"itemId", 8}, {"amount", 50}}, JObject{{"itemId", 3}, {"amount", 2}},
                JObject{{"itemId", 5}}, JObject{{"itemId", 42}, {"amount", 9}}};
    GameServices::ItemPopup().Show(list, true, [&] { ++closed; });
    EXPECT_EQ(opener->opened, 1);
    EXPECT_EQ(GameData::Ins()->GetPlayerCoin(), 100) << "credited when the popup starts, not in Show";
    // The popup starts in this step and credits the list: 100 + 50 = 150 coins and 2 breakers. The
    // unknown kind is logged as an error and the other entries are still credited.
    h.Step();
    EXPECT_EQ(GameData::Ins()->GetPlayerCoin(), 150);
    EXPECT_EQ(GameData::Ins()->GetItemAmount(RewardType::RainbowBreaker), 2);
    EXPECT_EQ(GameData::Ins()->GetItemAmount(RewardType::BeginFiveMoves), 0)
        << "a missing amount counts as 0";
    EXPECT_TRUE(h.log().Contains("no item of kind 42", engine::LogLevel::Error));
    EXPECT_TRUE(GetItemPopup::_showAd);
    opener->InsPopup()->GetComponent<GetItemPopup>()->CloseClick();
    // The callback runs inside CloseClick, before any step; the popup object itself is gone only
    // after the next one.
    EXPECT_EQ(closed, 1);
    h.Step();
    EXPECT_EQ(opener->InsPopup(), nullptr);
}

// With no popup to wait for, Show itself credits the list and calls the callback before it
// returns, so no step is needed here. The player loses nothing but the display.
TEST_F(MetaTest, WithoutAnOpenerTheRewardIsStillCredited) {
    BootGameData();
    int closed = 0;
    GetItemPopup::Show(JArray{JObject{{"itemId", 0}, {"amount", 2}}}, false, [&] { ++closed; });
    EXPECT_EQ(GameData::Ins()->GetItemAmount(RewardType::SingleBreaker), 2);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(h.log().Contains("no reward popup to open", engine::LogLevel::Error));
}

TEST_F(MetaTest, TheRewardIconTableHoldsOneSpritePerRewardKind) {
    // The parent directory has to exist first, as a recursive copy does not create missing
    // parents. The sprites must be in place before the component is added, because the table is
    // checked without a step in between.
    std::filesystem::create_directories(keys.dir() / "Sprites");
    std::filesystem::copy(metatest::ShippedResources() / "Sprites" / "UI", keys.dir() / "Sprites" / "UI",
                          std::filesystem::copy_options::recursive);
    DailyRewards* rewards = engine::GameObject::Create("DailyRewards")->AddComponent<DailyRewards>();
    ASSERT_EQ(DailyRewards::instance(), rewards);
    // Asserted, not expected, because the loop below indexes the table by reward kind and would
    // read past the end of a shorter one.
    ASSERT_EQ(rewards->rewardSprit.size(), static_cast<size_t>(kRewardTypeCount));
    for (int t = 0; t < kRewardTypeCount; ++t) EXPECT_TRUE(rewards->rewardSprit[static_cast<size_t>(t)]) << t;
}

TEST_F(MetaTest, VipLastsTheRunInTheFirstManager) {
    // The service answers even before a manager exists, and the answer is no.
    EXPECT_FALSE(GameServices::VIP().isVip());
    VIPManager* vip = engine::GameObject::Create("VIPManager")->AddComponent<VIPManager>();
    EXPECT_FALSE(GameServices::VIP().isVip());
    vip->SubscriptionInTheTime();
    EXPECT_TRUE(GameServices::VIP().isVip());
    // Held by a reference so the test can see the second manager disappear: it is destroyed within
    // a step, and the first keeps its VIP state.
    engine::Ref<VIPManager> later(engine::GameObject::Create("VIPManager 2")->AddComponent<VIPManager>());
    h.Step();
    EXPECT_FALSE(later);
    EXPECT_TRUE(GameServices::VIP().isVip());
    vip->SubscriptionObsolete();
    EXPECT_FALSE(GameServices::VIP().isVip());
}

TEST_F(MetaTest, ABlockOfThirtyLevelsLocksBelowEightyFiveStarsBeforeIt) {
    BootGameData();
    GameData* data = GameData::Ins();
    // 28 levels of 3 stars make 84, one short of the 85 needed to open the next block.
    for (int level = 1; level <= 28; ++level) data->SaveLevelStatistics(level, 100, 3);  // 84 stars
    engine::GameObject* map = engine::GameObject::Create("MapScene");
    map->AddComponent<MapScene>();
    h.Step();
    ASSERT_TRUE(GameServices::Has<IMapScene>());
    EXPECT_TRUE(GameServices::Map().IsLOCK30Level(0));
    EXPECT_TRUE(GameServices::Map().IsLOCK30Level(1));
    // Block k + 1 is locked by the stars of block k; the table ends before the last level's block.
    const int blocks = (Configure::instance()->maxLevel - 1) / 30;
    // With maxLevel 90, for example, blocks is 89 / 30 = 2: the valid indexes are 0 and 1, and
    // index 2 lies past the table and reads as not locked.
    EXPECT_TRUE(GameServices::Map().IsLOCK30Level(blocks - 1)) << "no stars after level 29";
    EXPECT_FALSE(GameServices::Map().IsLOCK30Level(blocks)) << "past the table";
    data->SaveLevelStatistics(29, 100, 1);  // 85
    // Works the locks out again from the stars now stored; 84 + 1 = 85 is just enough, so the
    // limit itself counts as open.
    MapScene::Ins()->Every30LevelLock();
    EXPECT_FALSE(GameServices::Map().IsLOCK30Level(0));
    // Destroying the map also takes its service registration away, so nobody can reach a scene
    // that is gone.
    engine::DestroyImmediate(map);
    EXPECT_FALSE(GameServices::Has<IMapScene>());
}

TEST_F(MetaTest, AnAnimatedButtonClicksATenthOfASecondAfterAPrimaryPress) {
    AnimatedButton* button = engine::GameObject::Create("Button")->AddComponent<AnimatedButton>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    engine::PointerEventData left, right;
    right.button = engine::PointerEventData::InputButton::Right;
    // A press of the right button must start no click; if it did, two clicks would be counted at
    // 0.11 s instead of one.
    button->OnPointerDown(right);
    button->OnPointerDown(left);
    h.RunFor(0.05);
    // Each press runs its own delay: the one at 0 s clicks at 0.1 s and this one, at 0.05 s,
    // clicks at 0.15 s. The checks at 0.05, 0.11 and 0.17 s therefore see 0, 1 and 2 clicks.
    button->OnPointerDown(left);
    EXPECT_EQ(clicks, 0);
    h.RunFor(0.06);
    EXPECT_EQ(clicks, 1);
    h.RunFor(0.06);
    EXPECT_EQ(clicks, 2) << "two presses within 0.1 s click twice";
    button->interactable = false;
    button->OnPointerDown(left);
    // Twice the delay, so a click that was only late would still be caught.
    h.RunFor(0.2);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
