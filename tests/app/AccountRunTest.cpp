// The account dialog through the binary's scene script, headless, against the loopback account service
// (its address in "services.json" of the data directory, the account service switched on in the desktop
// host's configuration): log in, bind a card and see the dialog close, with screenshots kept in the build
// tree and checked not blank; in --tv the agreement panel comes first. The dump shows the stored account
// and never its password.

#include <fstream>
#include <iterator>
#include <map>

#include "engine/assets/Texture2D.h"
#include "framework/json/JToken.h"
#include "tests/app/BinaryRun.h"
#include "tests/support/LoopbackAccountServer.h"

namespace apptest {
namespace {

using Tessel::Data::Json::JObject;

class AccountRun : public BinaryRunTest {
protected:
    void SetUp() override {
        BinaryRunTest::SetUp();
        ASSERT_TRUE(server.Start());
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "services.json")
            << "{\"account\": \"" << server.Url() << "\", \"userCentre\": \"" << server.Url() << "/uc\"}";
        std::ofstream(dir / "data" / "desktop-host.json")
            << "{\"config\": {\"UsePallo\": true, \"PalloAppID\": \"app-42\"}}";
    }
    void TearDown() override {
        server.Stop();
        BinaryRunTest::TearDown();
    }
    Outcome Run(const std::string& script, const std::string& extra = "") {
        return Exec("", "--headless --seed 3 --now 1780000000 --data-dir " + DataDir() + " " +
                            ScriptArg(script) + " --dump-state " + extra);
    }
    /// The picture is no blank screen: many colours, none filling nine tenths of it.
    static void ExpectNotBlank(const std::string& shot) {
        SCOPED_TRACE(shot);
        std::ifstream in(shot, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        std::string error;
        auto picture = engine::Texture2D::Decode(bytes, "png", &error);
        ASSERT_TRUE(picture) << error;
        std::map<uint32_t, int> colours;
        int samples = 0;
        for (int y = 5; y < picture->height; y += 24)
            for (int x = 5; x < picture->width; x += 24, ++samples) colours[picture->GetPixel(x, y)]++;
        int commonest = 0;
        for (const auto& entry : colours) commonest = std::max(commonest, entry.second);
        EXPECT_GE(colours.size(), 12u);
        EXPECT_LT(commonest, samples * 9 / 10);
    }
    static bool Shows(const JObject& state, const std::string& dialog) {
        return state["popups"].ToString().find(dialog) != std::string::npos;
    }

    testsupport::LoopbackAccountServer server;
};

TEST_F(AccountRun, LogInBindACardAndSeeTheDialogClose) {
    server.AddAccount("player_one", "secret-77", false);
    const std::string login = ShotPath("account-login.png"), bind = ShotPath("account-bind.png"),
                      closed = ShotPath("account-closed.png");
    const std::string script =
        "open login\n"
        "type */goLogin/inpLoginUserName \"player_one\"\n"
        "type */goLogin/inpLoginPassword \"secret-77\"\n"
        "shot " +
        login +
        "\n"
        "click */goLogin/DoLogin\n"
        "wait 1\n"
        "type */goBindCard/inpCardName \"张三\"\n"
        "type */goBindCard/inpCardID \"11010519900307123X\"\n"
        "shot " +
        bind +
        "\n"
        "click */goBindCard/DoBindCard\n"
        "wait 1\n"
        "shot " +
        closed + "\n";
    Outcome r = Run(script);
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<JObject> s = DumpStates(r.out);
    ASSERT_EQ(s.size(), 12u) << r.out;
    EXPECT_TRUE(Shows(s[0], "PalloPass")) << s[0]["popups"].ToString();
    EXPECT_TRUE(Shows(s[9], "PalloPass")) << "the binding panel";
    EXPECT_FALSE(Shows(s[11], "PalloPass")) << "the binding closed the dialog";
    EXPECT_TRUE(server.CardBound("player_one"));
    // The dump names the field typed into and shows what was typed as dots.
    EXPECT_EQ(s[2]["line"].OptString(),
              "type */goLogin/inpLoginPassword \"\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\"");
    JObject account = s[11]["saved"]["account"].OptObject();
    EXPECT_EQ(account["username"].OptString(), "player_one");
    EXPECT_TRUE(account["hasPassword"].OptBool(false));
    for (const char* secret : {"secret-77", "11010519900307123X", "张三"}) {
        EXPECT_EQ(r.out.find(secret), std::string::npos) << secret;
        EXPECT_EQ(r.err.find(secret), std::string::npos) << secret;
    }
    for (const std::string& shot : {login, bind, closed}) ExpectNotBlank(shot);
}

TEST_F(AccountRun, InTVModeTheAgreementPanelComesFirst) {
    server.AddAccount("player_one", "secret-77", true);
    const std::string agreement = ShotPath("account-tv-agreement.png");
    const std::string script =
        "open login\n"
        "shot " +
        agreement +
        "\n"
        "click */goUserAgreement/DoAgreeUserAgreement\n"
        "type */goLogin/inpLoginUserName \"player_one\"\n"
        "type */goLogin/inpLoginPassword \"secret-77\"\n"
        "click */goLogin/DoLogin\n"
        "wait 1\n"
        "open usercentre\n";
    Outcome r = Run(script, "--tv");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<JObject> s = DumpStates(r.out);
    ASSERT_EQ(s.size(), 8u) << r.out;
    EXPECT_TRUE(Shows(s[0], "PalloPass"));
    EXPECT_TRUE(s[2]["saved"]["account"]["agreed"].OptBool(false));
    EXPECT_FALSE(Shows(s[6], "PalloPass")) << "a bound account's login closes the dialog";
    EXPECT_TRUE(Shows(s[7], "QRCodeDialog"))
        << "the user centre is a code to scan: " << s[7]["popups"].ToString();
    EXPECT_EQ(r.out.find(server.TokenOf("player_one")), std::string::npos);
    EXPECT_EQ(r.err.find(server.TokenOf("player_one")), std::string::npos);
    ExpectNotBlank(agreement);
}

}  // namespace
}  // namespace apptest
