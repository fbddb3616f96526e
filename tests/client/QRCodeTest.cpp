// QR codes: the one mode a text is encoded in, the picture's size, quiet zone and finder pattern, codes read
// back by a scanner (zbarimg) exactly, texts without a code; and the dialog laid over the boot menu's stack
// with the code of its address, closed by its back button.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/MenuBackBtn.h"
#include "client/ModMenu.h"
#include "client/game-centre/ZentraCenter.h"
#include "client/services/QRCodeDialog.h"
#include "client/services/QRCodeGenerator.h"
#include "client/services/QRGenerator.h"
#include "engine/platform/Device.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/localisation/LanguageEnum.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "framework/security/DESUtil.h"
#include "tests/client/ClientFixture.h"
#include "tests/support/QrScan.h"
#include "ui/RegisterUiTypes.h"

namespace clienttest {
namespace {

namespace fs = std::filesystem;
using GameClient::QRCodeDialog;
using GameClient::QRCodeGenerator;
using GameClient::QRGenerator;
using Mode = QRCodeGenerator::Mode;
using testsupport::ScanQrCode;
using testsupport::WritePgm;

// Follows a QR code from its text to its pixels: the mode and bytes the text is encoded in, the
// version that holds it, the picture drawn from the modules and the scan that reads it back. The
// later tests drive the dialog that puts such a picture on the boot menu's stack. QRCodeTest gives
// a test its own directory for the pictures handed to the scanner. QRCodeDialogTest builds on it:
// it copies layouts, text tables and sprites from the source tree before a menu exists, and resets
// process-wide state when the test ends. The source tree comes from the environment variable if
// set, else from the path fixed at build time.
fs::path SourceResources() {
    const char* dir = std::getenv("TESSEL_SOURCE_DIR");
    return fs::path(dir ? dir : TESSEL_SOURCE_DIR_BUILT) / "assets" / "Resources";
}

// Compares the whole RGBA value, so a blended or half-transparent pixel is neither light here nor
// dark in IsDarkPixel.
bool IsLight(const engine::Texture2D& t, int x, int y) {
    return t.GetPixel(x, y) == 0xFFFFFFFFu;
}
// Opaque black: the low byte is alpha, so 0x000000FF has no colour and full opacity.
bool IsDarkPixel(const engine::Texture2D& t, int x, int y) {
    return t.GetPixel(x, y) == 0x000000FFu;
}

class QRCodeTest : public ClientTest {
protected:
    // The directory name joins the run's seed and the test's name, which keeps the tests of a run
    // apart. GoogleTest sets current_test_info before it constructs the fixture, so the name is
    // available here.
    QRCodeTest() {
        dir = fs::temp_directory_path() /
              ("tessel-qr-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~QRCodeTest() override {
        // With an error code, a failed removal is reported in ec and ignored; a filesystem
        // exception leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(QRCodeTest, EachTextIsEncodedWholeInTheOneModeItFits) {
    // The two texts with a NUL state their length. Built from the bare literal they would stop at
    // the NUL and become "A" and "1", which fit the narrower modes and would test nothing about
    // bytes.
    struct Row {
        std::string text;
        Mode mode;
    } rows[] = {
        {std::string("A\0B", 3), Mode::Byte},  // a NUL byte is in no mode but bytes
        {std::string("1\0", 2), Mode::Byte},
        {"0123", Mode::Numeric},
        {"HTTP://EXAMPLE.ORG/A B$%*+-.:", Mode::Alphanumeric},
        {"0123A", Mode::Alphanumeric},
        {"https://example.org/a", Mode::Byte},  // lower case is no alphanumeric character
        {"12,3", Mode::Byte},
        {"caf\xC3\xA9", Mode::Byte},
        {"\xE4\xB8\xAD\xE6\x96\x87", Mode::Byte},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(QRCodeGenerator::ModeOf(r.text), r.mode) << r.text;
        EXPECT_TRUE(QRCodeGenerator::CreateQrCode(r.text, QRCodeGenerator::ECCLevel::L)) << r.text;
    }
}

// The conversion is all or nothing. The two bytes C3 A9 become the single byte E9 when the whole
// text fits Latin-1, but the same letter next to a euro sign (U+20AC) keeps its UTF-8 form. Input
// that is not valid UTF-8 passes through unchanged: C0 AF is an overlong slash and must not be
// turned into 2F.
TEST_F(QRCodeTest, ByteTextsAreLatinOneWhenEveryCharacterFitsElseTheirUtf8) {
    struct Row {
        const char* what;
        std::string text, bytes;
    } rows[] = {
        {"ASCII", "https://example.org/?a=1", "https://example.org/?a=1"},
        {"Latin-1 letters", "caf\xC3\xA9 \xC3\xBF", "caf\xE9 \xFF"},
        {"Chinese stays UTF-8", "\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87"},
        {"one character beyond Latin-1 keeps all UTF-8", "\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
        {"broken UTF-8 stays as it is", "a\xC3", "a\xC3"},
        {"an overlong form stays as it is", "\xC0\xAF", "\xC0\xAF"},
    };
    for (const Row& r : rows) EXPECT_EQ(QRCodeGenerator::ByteModeBytes(r.text), r.bytes) << r.what;
}

TEST_F(QRCodeTest, AVersionOneTextGivesA580PictureWithItsQuietZoneAndFinderPattern) {
    // Lower case forces byte mode, and 14 bytes fit the 17 that version 1 holds at level L. The
    // side is 21 modules plus a quiet zone of 4 at each edge, so 29; at 20 pixels a module the
    // picture is 580 wide.
    auto code = QRCodeGenerator::CreateQrCode("https://ex.org", QRCodeGenerator::ECCLevel::L);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->Version(), 1);
    EXPECT_EQ(code->ModulesPerSide(), 29);
    auto picture = QRGenerator::EncodeString("https://ex.org");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 580);
    ASSERT_EQ(picture->height, 580);
    // One flag gathers all 6400 pixels, so a broken quiet zone gives one failure instead of
    // thousands.
    bool quiet = true;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) quiet = quiet && IsLight(*picture, x, y);
    EXPECT_TRUE(quiet) << "the top-left 80 x 80 pixels are light";
    // The finder's outer ring starts at pixel 80 from the top and the left, 7 modules wide; its gap is
    // light and its centre dark.
    EXPECT_TRUE(IsDarkPixel(*picture, 80, 80));
    EXPECT_TRUE(IsLight(*picture, 79, 80));
    EXPECT_TRUE(IsLight(*picture, 80, 79));
    // The ring is 140 pixels wide, so 219 is its last dark pixel and 220 the first of the light
    // separator.
    EXPECT_TRUE(IsDarkPixel(*picture, 80 + 7 * 20 - 1, 80));
    EXPECT_TRUE(IsLight(*picture, 80 + 7 * 20, 80)) << "the separator after the finder";
    // Pixel 100 is the first one inside the ring, which is one module thick.
    EXPECT_TRUE(IsLight(*picture, 80 + 20, 80 + 20));
    // Pixel 150 is the middle of the finder's fourth module, which covers 140 to 159.
    EXPECT_TRUE(IsDarkPixel(*picture, 80 + 3 * 20 + 10, 80 + 3 * 20 + 10));
    // Every module is one 20 x 20 block of one colour.
    for (int r = 0; r < 29; ++r)
        for (int c = 0; c < 29; ++c) {
            // IsDark takes the row first and counts the quiet zone, while GetPixel takes x first;
            // hence r goes with y and c with x. Swapping one pair would compare the code with its
            // mirror image.
            const uint32_t expected = code->IsDark(r, c) ? 0x000000FFu : 0xFFFFFFFFu;
            // The first and last pixels on the block's diagonal stand for the whole block, which
            // catches a wrong module size or an offset without reading all 400 pixels.
            ASSERT_EQ(picture->GetPixel(c * 20, r * 20), expected) << r << "," << c;
            ASSERT_EQ(picture->GetPixel(c * 20 + 19, r * 20 + 19), expected) << r << "," << c;
        }
}

TEST_F(QRCodeTest, TheSmallestVersionThatHoldsTheTextIsChosen) {
    // Level L capacities of version 1: 41 digits, 25 alphanumeric characters, 17 bytes.
    struct Row {
        // The text's characters choose the mode and its length the version, so the rows come in
        // pairs: the last length that fits version 1 and the first that does not. 2953 bytes is
        // the most version 40 holds at level L.
        std::string text;
        int version;
    } rows[] = {
        {std::string(41, '7'), 1},    {std::string(42, '7'), 2}, {std::string(25, 'A'), 1},
        {std::string(26, 'A'), 2},    {std::string(17, 'a'), 1}, {std::string(18, 'a'), 2},
        {std::string(2953, 'a'), 40},
    };
    for (const Row& r : rows) {
        auto code = QRCodeGenerator::CreateQrCode(r.text, QRCodeGenerator::ECCLevel::L);
        ASSERT_TRUE(code) << r.text.size();
        EXPECT_EQ(code->Version(), r.version) << r.text.size() << " x " << r.text[0];
        // Version v has 4v + 17 modules a side, and the quiet zone adds 8: 29 for version 1, 33
        // for version 2 and 185 for version 40.
        EXPECT_EQ(code->ModulesPerSide(), 4 * r.version + 17 + 8);
    }
    // 17 bytes exactly fill version 1 at level L; level H spends more of the same modules on error
    // correction and has room for only 7.
    EXPECT_GT(QRCodeGenerator::CreateQrCode(std::string(17, 'a'), QRCodeGenerator::ECCLevel::H)->Version(), 1)
        << "a higher level needs more room";
}

TEST_F(QRCodeTest, AScannerReadsTheTextsBackExactly) {
    // The texts cover byte mode, digits, alphanumeric characters and UTF-8 beyond Latin-1, so each
    // encoding path is checked by an independent reader.
    const std::string texts[] = {
        "https://user.example.org/user/my.html?{\"appid\":\"a1\",\"redirect\":false}", "0123", "HELLO WORLD",
        "\xE4\xBD\xA0\xE5\xA5\xBD\xEF\xBC\x8C\xE4\xB8\x96\xE7\x95\x8C",  // 你好，世界
    };
    int k = 0;
    for (const std::string& text : texts) {
        auto picture = QRGenerator::EncodeString(text);
        ASSERT_TRUE(picture) << text;
        // The counter gives each picture its own file name in the test's directory.
        EXPECT_EQ(ScanQrCode(WritePgm(*picture, dir, "code" + std::to_string(k++))), text);
    }
}

TEST_F(QRCodeTest, ColoursAreTheGivenOnes) {
    const engine::Color dark{0.2f, 0.4f, 0.6f, 1};
    const engine::Color light{1, 1, 0, 0.5f};
    auto picture = QRGenerator::EncodeString("0123", dark, light);
    ASSERT_TRUE(picture);
    // Pixel (0, 0) lies in the quiet zone and (80, 80) on the finder's corner, so one shows the
    // light colour and the other the dark for any text. The light colour's alpha of 0.5 shows that
    // transparency is kept too.
    EXPECT_EQ(picture->GetPixel(0, 0), light.ToRGBA8());
    EXPECT_EQ(picture->GetPixel(80, 80), dark.ToRGBA8());
}

TEST_F(QRCodeTest, TextsWithoutACodeGiveNoPictureAndALog) {
    EXPECT_EQ(QRGenerator::EncodeString(""), nullptr);
    // One byte more than version 40 can hold; the digits below are likewise one more than its
    // limit of 7089.
    EXPECT_EQ(QRGenerator::EncodeString(std::string(2954, 'a')), nullptr) << "beyond version 40 at level L";
    EXPECT_EQ(QRGenerator::EncodeString(std::string(7090, '1')), nullptr);
    EXPECT_TRUE(h.log().Contains("[QRCode] an empty text has no code"));
    EXPECT_TRUE(h.log().Contains("too long"));
    auto code = QRCodeGenerator::CreateQrCode("1", QRCodeGenerator::ECCLevel::L);
    ASSERT_TRUE(code);
    // The size is in pixels per module. Zero would give an empty picture, and 1000 with 29 modules
    // would need 29,000 pixels a side; both return null.
    EXPECT_EQ(code->GetGraphic(0), nullptr);
    EXPECT_EQ(code->GetGraphic(1000), nullptr) << "larger than any texture";
}

// ---- the dialog
// --------------------------------------------------------------------------------------------

class QRCodeDialogTest : public QRCodeTest {
protected:
    QRCodeDialogTest() {
        // Two functions share this name. From inside clienttest the leading colons on the second
        // call pick the global one, not the engine's.
        engine::RegisterUiTypes();
        ::RegisterUiTypes();
        RegisterFrameworkTypes();
        for (const char* folder : {"", "zh/", "zht/"}) {
            fs::create_directories(keys.dir() / folder);
            // copy_file without options throws when the target exists, so the resource directory
            // must not already hold these tables.
            for (const char* table : {"UIPrefabText.json", "ClientScriptText.json"})
                fs::copy_file(SourceResources() / folder / table, keys.dir() / folder / table);
        }
        // The dialogs and their pictures as shipped.
        for (const char* folder : {"UI", "Sprites/UI"}) {
            fs::create_directories(keys.dir() / folder);
            // Without the recursive option only the files directly in each folder would be copied,
            // not those in its subfolders.
            fs::copy(SourceResources() / folder, keys.dir() / folder, fs::copy_options::recursive);
        }
        // The temporary stream closes at the end of the statement, so the encrypted configuration
        // is complete on disk before a test loads it.
        std::ofstream(keys.dir() / "ClientConfig.txt")
            << Tessel::Security::DESUtil::DefaultEncrypt("{\"Version\": \"1.0.0\", \"VersionCode\": 1}");
        engine::Device::SetSystemLanguage(engine::SystemLanguage::English);
        GameClient::ZentraCenter::BASE_URL.clear();
        QRCodeDialog::Reset();
    }
    ~QRCodeDialogTest() override {
        // The world quits before the static state is cleared, so nothing its objects do while
        // closing can reach the next test. The base class removes the picture directory after
        // this.
        h.world().Quit();
        QRCodeDialog::Reset();
        engine::Device::SetSystemLanguage(std::nullopt);
        Tessel::Localization::LocalizedDict::Ins().UnLoad();
        Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::unkonwn);
    }
};

TEST_F(QRCodeDialogTest, ShowLaysBackdropAndDialogOverTheBootMenuWithTheCodeOfTheAddress) {
    auto* menu = engine::GameObject::Create("ModMenu")->AddComponent<GameClient::ModMenu>();
    // Gives the new menu a frame to set itself up before Show looks for it.
    h.Step();
    const std::string url = "https://example.org/user/my.html?token=abc";
    QRCodeDialog::Show(url);
    // Held to the end of the test, so the group on top can be compared with it after the second
    // dialog opens and again after it closes.
    auto group = menu->TopGroup();
    ASSERT_TRUE(group) << h.log().Dump();
    ASSERT_EQ(group->Items.size(), 2u);
    EXPECT_EQ(group->Items[0].Instance->name, "AlphaBg") << "the backdrop first, behind";
    engine::GameObject* dialog = group->Items[1].Instance.Get();
    ASSERT_TRUE(dialog);
    auto* component = dialog->GetComponent<QRCodeDialog>();
    ASSERT_TRUE(component && component->imgQRCode);
    auto picture = component->imgQRCode->texture;
    ASSERT_TRUE(picture);
    EXPECT_EQ(ScanQrCode(WritePgm(*picture, dir, "dialog")), url);
    EXPECT_FALSE(h.log().Contains("token=abc")) << "the address carries a token: never logged";

    // A second address opens a second dialog over the first, with its own code.
    QRCodeDialog::Show("0123");
    // A different group on top shows that the second dialog was pushed as a new entry and did not
    // replace the first one's content.
    ASSERT_NE(menu->TopGroup(), group);
    auto* second = menu->TopGroup()->Items[1].Instance->GetComponent<QRCodeDialog>();
    EXPECT_EQ(ScanQrCode(WritePgm(*second->imgQRCode->texture, dir, "second")), "0123");

    // The close control goes back through the stack: the top dialog closes, the first shows again.
    engine::GameObject* close =
        menu->TopGroup()->Items[1].Instance->transform()->Find("Panel/closeBtn")->gameObject();
    ASSERT_TRUE(close);
    engine::PointerEventData data;
    // The handler is called directly, so the test covers the way back through the stack but not
    // the hit test of the click.
    close->GetComponent<GameClient::MenuBackBtn>()->OnPointerClick(data);
    h.Step(2);
    EXPECT_EQ(menu->TopGroup(), group);
}

TEST_F(QRCodeDialogTest, InTvModeAWebViewShowsItsAddressAsACodeInsteadOfCallingTheHost) {
    auto* menu = engine::GameObject::Create("ModMenu")->AddComponent<GameClient::ModMenu>();
    // The menu starts the client, which takes several frames; Client::Ins and its Native part are
    // used only once that has finished.
    ASSERT_TRUE(h.RunUntil([] { return GameClient::Client::IsInited(); }, 5)) << h.log().Dump();
    GameClient::Client* client = GameClient::Client::Ins();
    struct Row {
        bool tv;
        size_t dialogs;
    } rows[] = {{false, 0}, {true, 1}};
    // Nothing closes between the rows, so the dialog counts are cumulative: none after the first,
    // one after the second.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tv);
        client->Config().TVMode = r.tv;
        // Only the calls recorded after this point count, since starting the client has already
        // left entries in the record.
        const size_t calls = host->record.size();
        client->Native().OpenNativeView("https://example.org/help");
        h.Step(2);
        // Groups are summed over all the menu's pages, so a dialog opened on any of them is found.
        size_t groups = 0;
        for (const auto& page : menu->Pages) groups += page->Groups.size();
        EXPECT_EQ(groups, r.dialogs);
        EXPECT_EQ(host->record.size() - calls, r.tv ? 0u : 1u) << "the web view is the host's only off TV";
    }
    auto* dialog = menu->TopGroup()->Items[1].Instance->GetComponent<QRCodeDialog>();
    EXPECT_EQ(ScanQrCode(WritePgm(*dialog->imgQRCode->texture, dir, "webview")), "https://example.org/help");
}

TEST_F(QRCodeDialogTest, TheCommandLineSwitchesTvModeOnOverTheConfigurationAsset) {
    struct Row {
        bool commandLine;
        bool tv;
    } rows[] = {{false, false}, {true, true}};
    for (const Row& r : rows) {
        // A static switch read by Load. The fixture's configuration has no TVMode entry, so the
        // first row shows the default and the second shows the switch alone turning it on.
        GameClient::ClientConfig::CommandLineTVMode = r.commandLine;
        auto config = GameClient::ClientConfig::Load();
        EXPECT_EQ(config->TVMode, r.tv) << r.commandLine;
        EXPECT_EQ(config->ToJson()["TVMode"].AsBool(), r.tv);
    }
    // The switch outlives the test and would put later ones in TV mode. The checks above are
    // EXPECTs, so a failing one still reaches this line.
    GameClient::ClientConfig::CommandLineTVMode = false;
}

TEST_F(QRCodeDialogTest, WithoutABootMenuNothingOpensAndTheFailureIsLogged) {
    // No ModMenu was created, so there is no stack to push on. LastShown still returns the
    // address, which means Show records it before it looks for a menu; the constructor's Reset
    // rules out a value from an earlier test.
    QRCodeDialog::Show("https://example.org/a");
    EXPECT_TRUE(h.log().Contains("[QRCodeDialog] no boot menu to show the code on"));
    EXPECT_EQ(QRCodeDialog::LastShown(), "https://example.org/a");
}

}  // namespace
}  // namespace clienttest
