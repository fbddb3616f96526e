// The account dialog on the shipped splash against the loopback account service: the opening panel by TV
// mode and agreement, a login that closes the dialog or moves on to the binding, the binding's checks and
// its end, a dialog closed from outside, the binding step after an auto login at start, and the password
// field that never shows its characters.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/modules/LoginModule.h"
#include "engine/core/Application.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "tests/client/scenario/AccountScenarioFixture.h"

namespace accounttest {
namespace {

using GameClient::PalloPassLogin;
using GameClient::PalloPassUI;
using Tessel::Data::Json::JObject;

struct AccountDialogTest : AccountScenario {
    int answers = 0;
    JObject answer{nullptr};

    /// Opens the dialog through the login module, counting the opener's answers.
    void OpenLogin() {
        GameClient::Client::Ins()->Login().Login(false, [this](const JObject& data) {
            ++answers;
            answer = data;
        });
        h.Step();
    }
    void LogIn(const std::string& name, const std::string& password) {
        PalloPassUI* ui = Dialog();
        ASSERT_NE(ui, nullptr);
        Type(ui->inpLoginUserName, name);
        Type(ui->inpLoginPassword, password);
        Press(ui->goLogin.Get(), "DoLogin");
        ASSERT_TRUE(Settle());
        h.Step();
    }
};

TEST_F(AccountDialogTest, TheDialogOpensOnItsPanelByTVModeAndTheAgreement) {
    struct Case {
        const char* name;
        bool tv;
        bool agreed;
        bool bindCard;
        const char* panel;
    };
    const std::vector<Case> cases = {
        {"not TV, never agreed", false, false, false, "goLogin"},
        {"TV, never agreed", true, false, false, "goUserAgreement"},
        {"TV, agreed before", true, true, false, "goLogin"},
        {"opened for the binding", true, false, true, "goBindCard"},
    };
    Boot();
    GameClient::ClientConfig& config = GameClient::Client::Ins()->Config();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.TVMode = c.tv;
        PalloPassLogin::SetUserAgree(c.agreed);
        PalloPassUI::Show("app-42", nullptr, c.bindCard);
        h.Step();
        EXPECT_EQ(Panel(), c.panel);
        ASSERT_NE(Dialog(), nullptr) << h.log().Dump();
        EXPECT_EQ(Dialog()->txtTip->gameObject()->activeSelf(), c.tv);
        if (c.tv) {
            EXPECT_EQ(Dialog()->txtTip->text, PalloPassLogin::LoginTip);
        }
        GameClient::ModMenu::Ins()->Back(false);
        h.Step();
        EXPECT_EQ(Dialog(), nullptr);
    }
}

TEST_F(AccountDialogTest, ThePasswordHelpAndTheAgreementNoticeDependOnTheBuildType) {
    struct Case {
        const char* typeName;
        bool supportQRCode;
        bool helpButton;
        bool agreementTip;
    };
    const std::vector<Case> cases = {
        {"test", true, true, true},
        {"test", false, false, true},
        {"tv_google", true, false, false},
        {"base_tv", true, false, false},
    };
    Boot();
    GameClient::ClientConfig& config = GameClient::Client::Ins()->Config();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeName);
        config.TypeName = c.typeName;
        config.SupportQRCode = c.supportQRCode;
        PalloPassUI::Show("app-42", nullptr, false);
        h.Step();
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Dialog()->goFindPasswordButton->activeSelf(), c.helpButton);
        Press(Dialog()->goLogin.Get(), "ShowRegister");
        EXPECT_EQ(Panel(), "goRegister");
        EXPECT_EQ(Dialog()->goArgeementTip->activeSelf(), c.agreementTip);
        GameClient::ModMenu::Ins()->Back(false);
        h.Step();
    }
}

TEST_F(AccountDialogTest, InTVModeThePasswordHelpShowsTheResetPageAsACode) {
    Boot();
    GameClient::ClientConfig& config = GameClient::Client::Ins()->Config();
    config.TVMode = true;
    config.SupportQRCode = true;
    PalloPassLogin::SetUserAgree(true);
    OpenLogin();
    ASSERT_EQ(Panel(), "goLogin");
    Press(Dialog()->goLogin.Get(), "DoFindPassword");
    EXPECT_EQ(Panel(), "goFindPassword");
    ASSERT_NE(Dialog()->imgQRCode->texture, nullptr);
    EXPECT_GE(Dialog()->imgQRCode->texture->width, 580);
    EXPECT_TRUE(engine::Device::openedUrls().empty());
    Press(Dialog()->goFindPassword.Get(), "ShowLogin");
    EXPECT_EQ(Panel(), "goLogin");
}

TEST_F(AccountDialogTest, AcceptingTheAgreementStoresItAndShowsTheLogin) {
    Boot();
    GameClient::Client::Ins()->Config().TVMode = true;
    OpenLogin();
    ASSERT_EQ(Panel(), "goUserAgreement");
    Press(Dialog()->goUserAgreement.Get(), "DoAgreeUserAgreement");
    EXPECT_EQ(Panel(), "goLogin");
    EXPECT_TRUE(PalloPassLogin::UserAgree());
}

TEST_F(AccountDialogTest, DecliningTheAgreementEndsTheRun) {
    Boot();
    GameClient::Client::Ins()->Config().TVMode = true;
    OpenLogin();
    ASSERT_EQ(Panel(), "goUserAgreement");
    engine::Application::ClearQuitRequest();
    Press(Dialog()->goUserAgreement.Get(), "DoDisagreeUserAgreement");
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_FALSE(PalloPassLogin::UserAgree());
    engine::Application::ClearQuitRequest();
}

TEST_F(AccountDialogTest, ALoginOfABoundAccountClosesTheDialogAndAnswersOnce) {
    server.AddAccount("player_one", "secret-77", true);
    Boot();
    OpenLogin();
    ASSERT_EQ(Panel(), "goLogin");
    LogIn("player_one", "secret-77");
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(answers, 1);
    ASSERT_FALSE(answer == nullptr);
    EXPECT_EQ(answer["type"].AsString(), "pallo");
    EXPECT_EQ(answer["token"].AsString(), server.TokenOf("player_one"));
    h.RunFor(1);
    EXPECT_EQ(answers, 1);
}

TEST_F(AccountDialogTest, AFailedLoginStaysOnTheLoginPanel) {
    server.AddAccount("player_one", "secret-77", true);
    Boot();
    OpenLogin();
    LogIn("player_one", "not-it");
    EXPECT_EQ(Panel(), "goLogin");
    EXPECT_EQ(Toast(), "wrong name or password");
    EXPECT_EQ(answers, 0);
    // Empty fields are refused before anything is sent.
    server.http().ClearRequests();
    LogIn("", "secret-77");
    EXPECT_EQ(Panel(), "goLogin");
    LogIn("player_one", "");
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AccountDialogTest, AnUnboundAccountMovesOnToTheBindingWhichChecksThenClosesTheDialog) {
    server.AddAccount("player_one", "secret-77", false);
    Boot();
    OpenLogin();
    LogIn("player_one", "secret-77");
    ASSERT_EQ(Panel(), "goBindCard");
    EXPECT_EQ(answers, 0);
    PalloPassUI* ui = Dialog();
    struct Check {
        const char* name;
        const char* number;
        const char* toast;
    };
    const std::vector<Check> refused = {
        {"", "11010519900307123X", "请输入姓名"},
        {"Zhang San", "11010519900307123X", "您输入的姓名不正确"},
        {"张三", "", "请输入身份证号"},
        {"张三", "110105199003071", "您输入的身份证号不正确"},
    };
    server.http().ClearRequests();
    for (const Check& c : refused) {
        SCOPED_TRACE(c.toast);
        Type(ui->inpCardName, c.name);
        Type(ui->inpCardID, c.number);
        Press(ui->goBindCard.Get(), "DoBindCard");
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(Panel(), "goBindCard");
    }
    EXPECT_EQ(server.RequestCount(), 0u);
    Type(ui->inpCardName, "张三");
    Type(ui->inpCardID, "11010519900307123X");
    Press(ui->goBindCard.Get(), "DoBindCard");
    ASSERT_TRUE(Settle());
    h.Step();
    EXPECT_EQ(Toast(), "实名注册成功");
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(server.CardBound("player_one"));
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(answer == nullptr);
}

TEST_F(AccountDialogTest, ADialogClosedFromOutsideAnswersAbsentOnce) {
    Boot();
    OpenLogin();
    ASSERT_NE(Dialog(), nullptr);
    GameClient::ModMenu::Ins()->Back(false);
    h.Step();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(answer == nullptr);
    // Opened again and closed again: the new opening answers its own opener, the old one never again.
    int second = 0;
    GameClient::Client::Ins()->Login().Login(false, [&](const JObject&) { ++second; });
    h.Step();
    GameClient::ModMenu::Ins()->Back(true);
    h.Step();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(AccountDialogTest, AnAutoLoginOfAnUnboundAccountGoesOnWithTheStartThenAsksForTheCard) {
    server.AddAccount("player_one", "secret-77", false);
    ASSERT_TRUE(h.LoadScene("Splash")) << h.log().Dump();
    PalloPassLogin::SetUsername("player_one");
    PalloPassLogin::SetPassword("secret-77");
    ASSERT_TRUE(h.RunUntil([] { return GameClient::Client::IsInited(); }, 25)) << h.log().Dump();
    EXPECT_TRUE(GameClient::Client::Ins()->Config().UsePallo);
    EXPECT_FALSE(GameClient::Client::Ins()->Login().LoginData == nullptr);
    h.Step();
    EXPECT_EQ(Panel(), "goBindCard");
}

TEST_F(AccountDialogTest, ThePasswordFieldShowsItsCharactersHidden) {
    PalloPassLogin::SetUsername("player_one");
    PalloPassLogin::SetPassword("Pw+Clear=123");
    Boot();
    PalloPassUI::Show("app-42", nullptr, false);
    h.Step(2);
    PalloPassUI* ui = Dialog();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->inpLoginUserName->text, "player_one");
    EXPECT_EQ(ui->inpLoginPassword->text, "Pw+Clear=123");
    // One dot a character, nothing of the password itself.
    std::string dots;
    for (int i = 0; i < 12; ++i) dots += "\u2022";
    EXPECT_EQ(ui->inpLoginPassword->textComponent->text, dots);
    EXPECT_EQ(ui->inpLoginUserName->textComponent->text, "player_one");
    for (const auto& field : {ui->inpRegisterPassword, ui->inpRegisterCheck})
        EXPECT_EQ(field->contentType, engine::InputField::ContentType::Password);
}

}  // namespace
}  // namespace accounttest
