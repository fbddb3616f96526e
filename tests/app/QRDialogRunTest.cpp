// The QR-code dialog through the real game in TV mode, headless: "open qr" lays it over the boot menu's
// stack, the dump lists it over the scene, the screenshot kept in the build tree is no blank picture and a
// scanner reads the address back from it; the remote's back key closes it again.

#include <fstream>
#include <iterator>
#include <map>

#include "engine/assets/Texture2D.h"
#include "framework/json/JToken.h"
#include "tests/app/BinaryRun.h"
#include "tests/support/QrScan.h"

namespace apptest {
namespace {

using Tessel::Data::Json::JObject;

// The user centre's page with its JSON value, as a phone must open it.
constexpr const char* kAddress =
    "https://user.example.org/user/my.html?{\"appid\":\"a1\",\"device\":\"d1\",\"redirect\":false}";

class QRDialogRun : public BinaryRunTest {
protected:
    Outcome Run(const std::string& script, const std::string& extra) {
        return Exec("", "--headless --seed 3 --now 1780000000 --data-dir " + DataDir("qr") + " " +
                            ScriptArg(script) + " --dump-state " + extra);
    }
    /// Fails when the picture is one colour or nearly so.
    static void ExpectNotBlank(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        std::string error;
        auto picture = engine::Texture2D::Decode(bytes, "png", &error);
        ASSERT_TRUE(picture) << file << ": " << error;
        std::map<uint32_t, int> colours;
        int samples = 0;
        for (int y = 5; y < picture->height; y += 24)
            for (int x = 5; x < picture->width; x += 24, ++samples) colours[picture->GetPixel(x, y) | 0xFF]++;
        int commonest = 0;
        for (const auto& entry : colours) commonest = std::max(commonest, entry.second);
        EXPECT_GE(colours.size(), 12u) << file;
        EXPECT_LT(commonest, samples * 9 / 10) << file << ": one colour fills the screen";
    }
};

TEST_F(QRDialogRun, InTvModeTheAddressShowsAsACodeToScanAndBackClosesIt) {
    const std::string shot = ShotPath("tv-qr-dialog.png");
    const std::string script =
        "wait 0.5\nopen qr " + std::string(kAddress) + "\nwait 0.5\nshot " + shot + "\nkey back\nwait 0.5\n";
    Outcome r = Run(script, "--tv");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<JObject> s = DumpStates(r.out);
    ASSERT_EQ(s.size(), 6u) << r.out;
    EXPECT_EQ(s[1]["popups"].ToString(), "[\"ModMenu/Group/AlphaBg\",\"ModMenu/Group/QRCodeDialog\"]");
    EXPECT_EQ(s[2]["focus"].OptString(), "ModMenu/Group/QRCodeDialog/Panel/closeBtn")
        << "the dialog's close control takes the remote's focus";
    EXPECT_EQ(s[5]["popups"].ToString(), "[]") << "the back key closed the dialog";
    EXPECT_EQ(r.err.find("token"), std::string::npos);
    ExpectNotBlank(shot);
    EXPECT_EQ(testsupport::ScanQrCode(shot), kAddress) << "a phone reads the address from the screen";
}

TEST_F(QRDialogRun, InTvModeTheUserCentreIsOfferedAsTheCodeOfItsAddress) {
    fs::create_directories(dir / "qr");
    std::ofstream(dir / "qr" / "services.json") << R"({"userCentre": "https://uc.example.org"})";
    // The host's configuration puts the account service in charge of the user centre.
    std::ofstream(dir / "qr" / "desktop-host.json")
        << R"({"config": {"UsePallo": true, "PalloAppID": "a1"}})";
    const std::string shot = ShotPath("tv-user-centre.png");
    Outcome r = Run("wait 0.5\nopen usercentre\nwait 0.5\nshot " + shot + "\n", "--tv");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<JObject> s = DumpStates(r.out);
    ASSERT_EQ(s.size(), 4u) << r.out;
    EXPECT_EQ(s[1]["popups"].ToString(), "[\"ModMenu/Group/AlphaBg\",\"ModMenu/Group/QRCodeDialog\"]");
    EXPECT_EQ(s[1]["host"].ToString(), "[]") << "no browser is opened on a TV";
    ExpectNotBlank(shot);
    const std::string read = testsupport::ScanQrCode(shot);
    EXPECT_EQ(read.rfind("https://uc.example.org/user/my.html?data=", 0), 0u) << read;
    EXPECT_NE(read.find("%22redirect%22%3Afalse"), std::string::npos) << "its JSON value, percent-encoded";
}

TEST_F(QRDialogRun, AnOpenLineNeedsAKnownEntryAndItsText) {
    for (const char* line : {"open qr", "open nothing here"}) {
        Outcome r = Run(std::string(line) + "\n", "");
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_NE(r.err.find("line 1:"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace apptest
