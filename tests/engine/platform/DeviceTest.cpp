// Platform services: device id, language, reachability, battery and opening addresses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/testing/Harness.h"

using engine::Device;
using engine::SystemLanguage;
namespace fs = std::filesystem;

namespace {

// Puts a file, an environment variable or an override in place and reads the result back through
// the static Device calls. Device keeps its state for the whole process, so it is reset before and
// after each test; otherwise an override from one test would reach the next. Language and battery
// overrides win until they are cleared with nullopt, after which the underlying source is read
// again. The device id depends on the persistent data path, which the harness supplies and one
// test switches and puts back.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { Device::Reset(); }
    void TearDown() override { Device::Reset(); }
    engine::testing::Harness harness;
};

TEST_F(DeviceTest, DeviceIdIsMadeOnceAndKeptPerInstallation) {
    std::string id = Device::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // Lowercase hex digits alone are accepted, so together with the size check the id is exactly
    // 32 of them.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
    // The file holds the bare id, without a newline.
    EXPECT_EQ(engine::Files::ReadAllText((harness.dataDir() / "device-id").string()), id);

    // A restart reads it back; another installation gets its own.
    Device::Reset();
    EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
    fs::path other = harness.dataDir() / "other";
    // No Reset here: the id has to follow the data path by itself, so an id remembered for one
    // directory must not be given out for another.
    engine::Application::SetPersistentDataPath(other.string());
    std::string otherId = Device::deviceUniqueIdentifier();
    EXPECT_NE(otherId, id);
    EXPECT_TRUE(fs::exists(other / "device-id"));
    engine::Application::SetPersistentDataPath(harness.dataDir().string());
    // Getting the first id back shows that the visit to the other directory left the file here
    // alone.
    EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceTest, ABrokenDeviceIdFileIsReplaced) {
    // In turn: empty, too short, letters that are not hex digits, and text that looks like a path.
    const char* contents[] = {"", "short", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", "../../../../etc/passwd\n"};
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        // Forgets the id from the previous round, so that the file written next is really read.
        Device::Reset();
        ASSERT_TRUE(engine::Files::WriteAllBytes((harness.dataDir() / "device-id").string(), content));
        std::string id = Device::deviceUniqueIdentifier();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_NE(id, content);
        // The replacement must also reach the file, or the next start would make yet another id.
        EXPECT_EQ(engine::Files::ReadAllText((harness.dataDir() / "device-id").string()), id);
    }
    // A valid id with a trailing newline (written by hand) is kept.
    Device::Reset();
    std::string handWritten = "0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(engine::Files::WriteAllBytes((harness.dataDir() / "device-id").string(), handWritten + "\n"));
    EXPECT_EQ(Device::deviceUniqueIdentifier(), handWritten);
}

TEST_F(DeviceTest, LanguageComesFromTheLocale) {
    struct Case {
        const char* locale;
        SystemLanguage want;
    };
    // The region picks the form of Chinese: CN and SG give simplified, TW and HK traditional, and
    // a bare "zh" neither. Encoding suffixes, an "@" modifier and letter case make no difference.
    // "C" and "POSIX" name no language, so they give Unknown like an empty or unlisted locale.
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK.Big5-HKSCS", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"EN_gb", SystemLanguage::English},
        {"fr_FR@euro", SystemLanguage::French},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.want)
            << c.locale << " gave " << Device::LanguageName(Device::LanguageFromLocale(c.locale));
    EXPECT_STREQ(Device::LanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
}

TEST_F(DeviceTest, LanguageReadsTheEnvironmentInOrderUnlessSet) {
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    // An empty optional means the variable was not set at all, which differs from set to "". The
    // restore at the end needs that difference to choose between setenv and unsetenv.
    Saved saved[] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
    for (auto& s : saved)
        if (const char* v = std::getenv(s.name)) s.value = v;

    setenv("LANG", "zh_TW.UTF-8", 1);
    // An empty variable counts as not set, so the lookup passes LC_MESSAGES and arrives at LANG.
    setenv("LC_MESSAGES", "", 1);
    unsetenv("LC_ALL");
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::ChineseTraditional);
    setenv("LC_MESSAGES", "fr_FR", 1);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::French);
    // LC_ALL now wins over both others, which are still set to different languages.
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::ChineseSimplified);
    Device::SetSystemLanguage(SystemLanguage::Vietnamese);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Vietnamese);
    // nullopt removes the override, and the environment set above counts again.
    Device::SetSystemLanguage(std::nullopt);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::ChineseSimplified);

    // The checks above are EXPECTs, which do not leave the test, so this restore is reached even
    // when one fails. An ASSERT there would skip it and leave changed variables for later tests.
    for (auto& s : saved) {
        if (s.value)
            setenv(s.name, s.value->c_str(), 1);
        else
            unsetenv(s.name);
    }
}

TEST_F(DeviceTest, ReachabilityIsSettable) {
    EXPECT_EQ(Device::internetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Device::internetReachability(), engine::NetworkReachability::NotReachable);
}

TEST_F(DeviceTest, BatteryLevelFromThePowerSupplyFolder) {
    fs::path root = harness.dataDir() / "power_supply";
    // Builds one supply the way Linux lays it out: a folder with small text files for type,
    // capacity and scope. A null capacity or scope leaves that file out.
    auto supply = [&](const std::string& name, const std::string& type, const char* capacity,
                      const char* scope = nullptr) {
        fs::create_directories(root / name);
        engine::Files::WriteAllBytes((root / name / "type").string(), type + "\n");
        if (capacity) engine::Files::WriteAllBytes((root / name / "capacity").string(), capacity);
        if (scope) engine::Files::WriteAllBytes((root / name / "scope").string(), scope);
    };
    Device::SetPowerSupplyPath(root.string());
    // A negative level stands for unknown.
    EXPECT_LT(Device::batteryLevel(), 0) << "no folder";
    supply("AC", "Mains", nullptr);
    // Its 12 percent must not be taken for the machine's level: the "Device" scope marks the
    // battery of a peripheral.
    supply("hidpp_battery_0", "Battery", "12\n", "Device\n");  // a mouse
    EXPECT_LT(Device::batteryLevel(), 0) << "no system battery";
    supply("BAT0", "Battery", "garbage");
    EXPECT_LT(Device::batteryLevel(), 0);
    // BAT0 still holds its unreadable capacity, so the search has to go on past it to find 73,
    // which becomes 73 / 100 = 0.73.
    supply("BAT1", "Battery", "73\n");
    EXPECT_FLOAT_EQ(Device::batteryLevel(), 0.73f);
    Device::SetBatteryLevel(0.5f);
    EXPECT_FLOAT_EQ(Device::batteryLevel(), 0.5f);
    Device::SetBatteryLevel(std::nullopt);
    EXPECT_FLOAT_EQ(Device::batteryLevel(), 0.73f);
}

TEST_F(DeviceTest, OnlyHttpAndHttpsAddressesAreOpenedAndHeadlessRunsRecordThem) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme is matched without regard to case. Besides other schemes, the refused rows cover
    // http without its two slashes, an empty host (also behind a user part), a blank or line
    // break, and a leading dash.
    const Case cases[] = {
        {"https://example.org/download?x=1", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://Example.org", true},
        {"http://user@host/page", true},
        {"file:///etc/passwd", false},
        {"file:/etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"mailto:someone@example.org", false},
        {"about:blank", false},
        {"http:example.org", false},
        {"http:///path", false},
        {"https://", false},
        {"http://@/", false},
        {"http://host/a b", false},
        {"http://host/\nx", false},
        {"-https://example.org", false},
        {"", false},
        {"example.org", false},
    };
    // An ASSERT, because outside a headless run the accepted addresses would be opened for real
    // instead of recorded.
    ASSERT_TRUE(engine::Application::isHeadless());
    std::vector<std::string> want;
    for (const Case& c : cases) {
        EXPECT_EQ(Device::OpenURL(c.url), c.accepted) << c.url;
        if (c.accepted) want.push_back(c.url);
    }
    EXPECT_EQ(Device::openedUrls(), want);
    // One warning for each refused address: 19 rows less 4 accepted gives 15.
    EXPECT_EQ(harness.log().Count("refused", engine::LogLevel::Warning), static_cast<int>(std::size(cases) - want.size()));
    for (const Case& c : cases) {
        // The empty address is skipped because an empty string is found in any text.
        if (!c.accepted && *c.url) {
            EXPECT_FALSE(harness.log().Contains(c.url)) << "addresses are not logged";
        }
    }
    Device::ClearOpenedUrls();
    EXPECT_TRUE(Device::openedUrls().empty());
}

}  // namespace
