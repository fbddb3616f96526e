// The account dialog as the player sees it, with screenshots kept in the build tree and checked not blank:
// the login panel, the binding panel after a login, the splash again once the card is bound and the dialog
// closed; in TV mode the agreement panel first and the user centre offered as a QR code.

#include <gtest/gtest.h>

#include <string>

#include "client/modules/LoginModule.h"
#include "client/services/QRCodeDialog.h"
#include "engine/platform/Device.h"
#include "tests/client/scenario/AccountScenarioFixture.h"
#include "tests/support/OffscreenShot.h"

namespace accounttest {
namespace {

using GameClient::PalloPassLogin;
using GameClient::PalloPassUI;

struct AccountFlowShotsTest : AccountScenario {};

TEST_F(AccountFlowShotsTest, LogInBindACardAndSeeTheDialogClose) {
    server.AddAccount("player_one", "secret-77", false);
    Boot();
    bool answered = false;
    GameClient::Client::Ins()->Login().Login(false, [&](const auto& data) { answered = !(data == nullptr); });
    h.Step(2);
    ASSERT_EQ(Panel(), "goLogin");
    PalloPassUI* ui = Dialog();
    Type(ui->inpLoginUserName, "player_one");
    Type(ui->inpLoginPassword, "secret-77");
    h.Step();
    testsupport::ShootAndCheck("account_login");

    Press(ui->goLogin.Get(), "DoLogin");
    ASSERT_TRUE(Settle());
    h.Step(2);
    ASSERT_EQ(Panel(), "goBindCard");
    Type(ui->inpCardName, "张三");
    Type(ui->inpCardID, "11010519900307123X");
    h.Step();
    testsupport::ShootAndCheck("account_bind_card");

    Press(ui->goBindCard.Get(), "DoBindCard");
    ASSERT_TRUE(Settle());
    h.Step(2);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(answered);
    testsupport::ShootAndCheck("account_closed");
}

TEST_F(AccountFlowShotsTest, InTVModeTheAgreementComesFirstAndTheUserCentreIsAQRCode) {
    GameClient::ClientConfig::CommandLineTVMode = true;
    server.AddAccount("player_one", "secret-77", true);
    Boot();
    GameClient::QRCodeDialog::Reset();
    GameClient::Client::Ins()->Login().Login(false, nullptr);
    h.Step(2);
    ASSERT_EQ(Panel(), "goUserAgreement");
    testsupport::ShootAndCheck("account_tv_agreement");
    Press(Dialog()->goUserAgreement.Get(), "DoAgreeUserAgreement");
    ASSERT_EQ(Panel(), "goLogin");
    Type(Dialog()->inpLoginUserName, "player_one");
    Type(Dialog()->inpLoginPassword, "secret-77");
    Press(Dialog()->goLogin.Get(), "DoLogin");
    ASSERT_TRUE(Settle());
    h.Step(2);
    EXPECT_EQ(Dialog(), nullptr);

    GameClient::Client::Ins()->Login().OpenUserCenter();
    h.Step(2);
    EXPECT_EQ(GameClient::QRCodeDialog::LastShown().rfind(server.Url() + "/uc/user/my.html?data=", 0), 0u);
    EXPECT_TRUE(engine::Device::openedUrls().empty());
    GameClient::QRCodeDialog* qr = Open<GameClient::QRCodeDialog>();
    ASSERT_NE(qr, nullptr);
    ASSERT_NE(qr->imgQRCode->texture, nullptr);
    testsupport::ShootAndCheck("account_tv_user_centre");
}

}  // namespace
}  // namespace accounttest
