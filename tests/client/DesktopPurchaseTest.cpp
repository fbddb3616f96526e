// The desktop host's sandbox purchases: the dialog that asks (name, price, "no money is taken", Buy and
// Cancel), the settings that buy or refuse at once, and restores from the sandbox record of bought
// non-consumables, which survives a new host on the same data directory.

#include <gtest/gtest.h>

#include <fstream>

#include "client/bridge/DesktopPanels.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "level-flow/LString.h"
#include "tests/client/ClientFixture.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"

namespace {

using namespace GameClient;
using clienttest::ClientTest;
using Tessel::Data::Json::JObject;

namespace fs = std::filesystem;

// Places orders and restores through the native module and collects their answers as texts in
// arrival order, with "absent" standing for a null object. Dialogs are worked by pressing their
// buttons by path, after which one step brings the answer. The texts must be copied into the key
// directory before they are loaded, and the shared dictionary is unloaded again after each test.
// Settings may change between orders on the same host, and the record of purchases is a file in
// the harness's data directory, which is how one host's purchases reach the next.
class DesktopPurchaseTest : public ClientTest {
protected:
    DesktopPurchaseTest() {
        // The shipped English texts, so that the dialog shows what a player reads.
        const char* dir = std::getenv("TESSEL_SOURCE_DIR");
        // Throws if the source is missing or the target already exists, so the directory must not
        // hold the file yet.
        fs::copy_file(
            fs::path(dir ? dir : TESSEL_SOURCE_DIR_BUILT) / "assets/Resources/ClientScriptText.json",
            keys.dir() / "ClientScriptText.json");
        LString::Load_ClientScriptText();
    }
    ~DesktopPurchaseTest() override { Tessel::Localization::LocalizedDict::Ins().UnLoad(); }
    // Builds the settings from their defaults, so prices given in an earlier call are dropped
    // unless passed again.
    void UsePurchase(const std::string& purchase, JObject prices = JObject()) {
        DesktopHost::Settings s;
        s.purchase = purchase;
        s.prices = prices;
        host->SetSettings(s);
    }
    /// Orders `payData`; the answers as texts ("absent" for no object).
    void Order(const JObject& payData) {
        Client::Ins()->Native().Order(
            payData, [this](const JObject& o) { answers.push_back(o != nullptr ? o.ToString() : "absent"); });
    }
    void Restore(const JObject& info) {
        Client::Ins()->Native().Restore(
            info, [this](const JObject& o) { answers.push_back(o != nullptr ? o.ToString() : "absent"); });
    }
    void Press(const std::string& path) {
        engine::GameObject* go = h.Find(path);
        // A fatal check in a helper leaves only the helper: a missing button marks the test as
        // failed, and the caller carries on.
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<engine::Button>()->Press();
    }
    std::string TextOf(const std::string& path) {
        engine::GameObject* go = h.Find(path);
        return go ? go->GetComponent<engine::Text>()->text : "(missing)";
    }
    // Type 0 is the consumable case: it can be bought, but a later restore finds nothing. The two
    // prices differ clearly, so a test can tell which one was shown.
    static JObject Coins() {
        return JObject{{"id", 101},
                       {"name", "500 Coins"},
                       {"storeID", "buy_gold_001"},
                       {"uid", "u"},
                       {"usPrice", 0.99},
                       {"cnPrice", 6},
                       {"count", 1},
                       {"type", 0}};
    }
    // Type 1 is the kind that the sandbox record keeps and a restore gives back.
    static JObject NoAdverts() {
        return JObject{{"id", 108},
                       {"name", "No Adverts"},
                       {"storeID", "remove_ads"},
                       {"uid", "u"},
                       {"usPrice", 2.99},
                       {"cnPrice", 18},
                       {"count", 1},
                       {"type", 1}};
    }
    std::vector<std::string> answers;
};

TEST_F(DesktopPurchaseTest, TheDialogAsksWithTheProductsNameAndPriceAndBuyAnswersThePayData) {
    Boot();
    EXPECT_EQ(host->settings().purchase, "ask") << "the desktop asks by default";
    Order(Coins());
    // Several frames rather than one, to show that the order stays open for as long as the dialog
    // does.
    h.Step(3);
    EXPECT_TRUE(answers.empty()) << "nothing is answered while the dialog waits";
    ASSERT_NE(h.Find("DesktopHost/Purchase"), nullptr);
    EXPECT_EQ(TextOf("DesktopHost/Purchase/Frame/Name"), "500 Coins");
    EXPECT_EQ(TextOf("DesktopHost/Purchase/Frame/Price"), "$0.99");
    EXPECT_NE(TextOf("DesktopHost/Purchase/Frame/Note").find("no money is taken"), std::string::npos);
    Press("DesktopHost/Purchase/Buy");
    EXPECT_EQ(h.Find("DesktopHost/Purchase"), nullptr);
    h.Step();
    // The expected answer is the order's own data with a Status added. Both sides are compared as
    // texts, so an extra or missing member fails too.
    JObject bought = Coins();
    bought.Set("Status", true);
    EXPECT_EQ(answers, std::vector<std::string>{bought.ToString()});
}

TEST_F(DesktopPurchaseTest, CancelAnswersNoObject) {
    Boot();
    Order(Coins());
    h.Step();
    Press("DesktopHost/Purchase/Cancel");
    h.Step();
    EXPECT_EQ(answers, std::vector<std::string>{"absent"});
    // More frames make sure that the closed dialog does not answer a second time.
    h.Step(10);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(DesktopPurchaseTest, ThePriceShownIsTheStoresElseTheOrdersInTheLanguagesCurrency) {
    using Tessel::Localization::LanguageEnum;
    using Tessel::Localization::Localization;
    // A store price under the order's storeID is shown as it stands; one for another product is
    // ignored. Without it the language decides: zh takes cnPrice, while en and zht take usPrice
    // with a dollar sign. The expected zh text is split into two literals because a hex escape
    // would otherwise swallow the digit 6.
    struct Row {
        LanguageEnum language;
        JObject prices;
        const char* shown;
    } rows[] = {
        {LanguageEnum::en, JObject(), "$0.99"},
        {LanguageEnum::zht, JObject(), "$0.99"},
        {LanguageEnum::zh, JObject(),
         "\xEF\xBF\xA5"
         "6"},
        {LanguageEnum::zh, JObject{{"buy_gold_001", "HK$8"}}, "HK$8"},
        {LanguageEnum::en, JObject{{"other", "1 EUR"}}, "$0.99"},
    };
    Boot();
    // The language is global, so it is remembered here and set back after the rows.
    const LanguageEnum before = Localization::Language();
    for (const Row& r : rows) {
        Localization::Init(r.language);
        UsePurchase("ask", r.prices);
        Order(Coins());
        h.Step();
        EXPECT_EQ(TextOf("DesktopHost/Purchase/Frame/Price"), r.shown);
        // Closes the dialog so that the next row reads a panel opened under its own language and
        // prices.
        Press("DesktopHost/Purchase/Cancel");
    }
    Localization::Init(before);
}

TEST_F(DesktopPurchaseTest, BuyAndRefuseAnswerAtOnceWithoutTheDialog) {
    Boot();
    UsePurchase("buy");
    Order(Coins());
    // Changed before the first answer has come in. The first order still succeeds, so the setting
    // at the time of ordering decides, not the one at the time of the answer.
    UsePurchase("refuse");
    Order(Coins());
    EXPECT_EQ(h.Find("DesktopHost/Purchase"), nullptr);
    h.Step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(JObject::Parse(answers[0])["Status"].OptBool(false));
    EXPECT_EQ(answers[1], "absent");
}

TEST_F(DesktopPurchaseTest, ASecondOrderWhileTheDialogWaitsCancelsTheFirst) {
    Boot();
    Order(Coins());
    h.Step();
    Order(NoAdverts());
    h.Step();
    ASSERT_EQ(answers, std::vector<std::string>{"absent"});
    EXPECT_EQ(TextOf("DesktopHost/Purchase/Frame/Name"), "No Adverts");
    // The remaining dialog belongs to the second order; the id 108 in the answer shows that the
    // purchase was not credited to the first, cancelled one.
    Press("DesktopHost/Purchase/Buy");
    h.Step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(JObject::Parse(answers[1])["id"].OptInt(0), 108);
}

TEST_F(DesktopPurchaseTest, ANonConsumableBoughtOnThisInstallationIsRestoredByANewHost) {
    Boot();
    UsePurchase("buy");
    Restore(JObject{{"id", 108}});
    Order(Coins());
    Order(NoAdverts());
    h.Step();
    // Drops the answers of this first run, including that of the restore asked before anything was
    // bought, so that the indexes below start at 0 for the new host.
    answers.clear();
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / DesktopHost::kPurchasesFile));

    // A new host on the same data directory, its purchases refused: restores come from the record alone.
    engine::DestroyImmediate(Client::Ins()->gameObject());
    host = std::make_shared<DesktopHost>();
    // Replacing the fixture's pointer alone does not reach the module, so the new host has to be
    // set there as well, and before Boot makes a new client.
    GameClient::NativeModule::SetHost(host);
    UsePurchase("refuse");
    Boot();
    Restore(JObject{{"id", 108}, {"name", "No Adverts"}, {"storeID", "remove_ads"}});
    // This one was bought but is of type 0, the next was never bought, and the last carries no id.
    // All three must be answered as absent rather than left without an answer.
    Restore(JObject{{"id", 101}});
    Restore(JObject{{"id", 999}});
    Restore(JObject());
    h.Step();
    ASSERT_EQ(answers.size(), 4u);
    JObject restored = JObject::Parse(answers[0]);
    EXPECT_EQ(restored["storeID"].OptString(), "remove_ads");
    EXPECT_TRUE(restored["Status"].OptBool(false));
    EXPECT_EQ(answers[1], "absent") << "a consumable is not kept";
    EXPECT_EQ(answers[2], "absent");
    EXPECT_EQ(answers[3], "absent");
}

TEST_F(DesktopPurchaseTest, AnUnreadableSandboxRecordRestoresNothingAndIsReplacedByTheNextPurchase) {
    // Three ways to be unreadable: no JSON at all, JSON that is not an object, and an object whose
    // entry is a number where a purchase is expected.
    for (const char* text : {"not json", "[1, 2]", "{\"108\": 5}"}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the restore. The first text is there before the client boots, the later ones
        // replace it while the host is running.
        std::ofstream(h.dataDir() / DesktopHost::kPurchasesFile, std::ios::trunc) << text;
        if (!Client::Ins()) Boot();
        UsePurchase("buy");
        answers.clear();
        Restore(JObject{{"id", 108}});
        h.Step();
        EXPECT_EQ(answers, std::vector<std::string>{"absent"});
    }
    Order(NoAdverts());
    // Asked in the same frame as the order, so the purchase must be recorded without waiting for
    // its answer to be delivered. The last row left one answer behind, which puts this one at
    // index 2.
    Restore(JObject{{"id", 108}});
    h.Step();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_NE(answers[2], "absent");
}

TEST_F(DesktopPurchaseTest, WithFocusNavigationOnTheDialogTakesTheFocusFromTheGame) {
    using Tessel::Focus::FocusManager;
    Boot();
    // A button of the game below, on a screen of its own.
    auto* game = engine::GameObject::CreateWith<engine::RectTransform>("GameButton");
    game->AddComponent<engine::Button>();
    game->AddComponent<Tessel::Focus::FocusItem>();
    FocusManager::Ins()->SetEnable(true);
    // Lets the focus manager run before the dialog opens, with only the game's button to choose
    // from.
    h.RunFor(0.2);
    Order(Coins());
    h.RunFor(0.2);
    engine::GameObject* focused = FocusManager::Ins()->CurrentFocusItem.Get()
                                      ? FocusManager::Ins()->CurrentFocusItem.Get()->gameObject()
                                      : nullptr;
    // Without a focused item the pointer is null, and the name is read right after this.
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->name == "Buy" || focused->name == "Cancel") << focused->name;
    // Either button is accepted as the focused one; pressing it by its path shows that it belongs
    // to the dialog and ends the order.
    Press("DesktopHost/Purchase/" + focused->name);
    h.Step();
    ASSERT_EQ(answers.size(), 1u);
    // The manager is shared through Ins(), so navigation is switched off again for whatever runs
    // next.
    FocusManager::Ins()->SetEnable(false);
}

}  // namespace
