// The client configuration: the build values of the enciphered asset (the shipped one is its committed
// source), the three layers and their order, the re-read of the switches, the change listeners, the server
// layer's subscription to the game centre for the life of its host; the web services' addresses from
// "services.json".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/ClientConfig.h"
#include "client/game-centre/ZentraCenter.h"
#include "client/services/ServiceAddresses.h"
#include "framework/security/DESUtil.h"
#include "tests/client/ClientFixture.h"

namespace clienttest {
namespace {

namespace fs = std::filesystem;
using GameClient::Client;
using GameClient::ClientConfig;
using GameClient::ServiceAddresses;
using GameClient::ZentraCenter;
using Tessel::Data::Json::JObject;

// The environment variable wins over the path fixed at build time, so the tests can also run
// against a source tree in another place.
fs::path SourceDir() {
    const char* dir = std::getenv("TESSEL_SOURCE_DIR");
    return fs::path(dir ? dir : TESSEL_SOURCE_DIR_BUILT);
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an exception.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ClientConfigTest : public ClientTest {
protected:
    // The game centre keeps its state in statics, so it is cleared before and after each test.
    ClientConfigTest() { ZentraCenter::Reset(); }
    ~ClientConfigTest() override {
        // The world ends before the reset, so the hosts and their listeners are gone when the
        // statics are cleared.
        h.world().Quit();
        ZentraCenter::Reset();
    }
    // Enciphers with the default keys, which the fixture points at its test keys, and writes the
    // file where ClientConfig::Load looks for it.
    void WriteAsset(const std::string& clear) {
        std::ofstream(keys.dir() / "ClientConfig.txt") << Tessel::Security::DESUtil::DefaultEncrypt(clear);
    }
};

TEST_F(ClientConfigTest, TheShippedAssetHoldsTheBuildValuesOfItsSource) {
    JObject key = JObject::Parse(ReadText(SourceDir() / "assets/Resources/DESKey.json"));
    // The shipped asset is opened with the key and iv that lie beside it, since the default keys
    // are the test's here.
    const std::string clear =
        Tessel::Security::DESUtil::Decrypt(ReadText(SourceDir() / "assets/Resources/ClientConfig.txt"),
                                           key["key"].AsString(), key["iv"].AsString());
    WriteAsset(clear);  // the same clear text under the test keys, read the game's way
    auto config = ClientConfig::Load();
    EXPECT_EQ(config->Version, "1.0.0");
    EXPECT_EQ(config->VersionCode, 1);
    EXPECT_FALSE(config->TVMode);
    EXPECT_FALSE(config->Log);
    EXPECT_FALSE(config->ShowFPS);
    // Both sides are parsed and printed again, so spacing does not matter. The check fails when
    // the source was changed and the asset was not enciphered anew.
    EXPECT_EQ(JObject::Parse(clear).ToString(),
              JObject::Parse(ReadText(SourceDir() / "tools/client-config/ClientConfig.json")).ToString());
}

TEST_F(ClientConfigTest, AssetTextThatIsNoJsonObjectGivesTheDefaults) {
    // The first and the last are valid JSON but not objects, and they count the same as text that
    // does not parse.
    for (const char* clear : {"[1, 2]", "not json", "\"1.0\""}) {
        SCOPED_TRACE(clear);
        WriteAsset(clear);
        auto config = ClientConfig::Load();
        EXPECT_EQ(config->Version, "");
        EXPECT_EQ(config->VersionCode, 0);
        EXPECT_FALSE(config->TVMode);
    }
    // Here the failure comes earlier, when the text is decoded. It ends in an error line and the
    // default values, and Load still returns a configuration.
    std::ofstream(keys.dir() / "ClientConfig.txt", std::ios::trunc) << "%%% not base64 %%%";
    EXPECT_EQ(ClientConfig::Load()->VersionCode, 0);
    EXPECT_TRUE(h.log().Contains("ClientConfig: ", engine::LogLevel::Error));
    // The values have loose kinds on purpose of the check: a number in a string and an upper-case
    // word are accepted, while the 1 for Log is not.
    WriteAsset(R"({"Version": "2.1", "VersionCode": "7", "TVMode": "TRUE", "Log": 1})");
    auto typed = ClientConfig::Load();
    EXPECT_EQ(typed->Version, "2.1");
    EXPECT_EQ(typed->VersionCode, 7) << "a string that parses as an int";
    EXPECT_TRUE(typed->TVMode) << "\"true\" in any case";
    EXPECT_FALSE(typed->Log) << "a number is no bool";
    // ToJson holds only the three switches, so Version and VersionCode do not appear even though
    // they were read.
    EXPECT_EQ(typed->ToJson().ToString(),
              JObject({{"TVMode", true}, {"Log", false}, {"ShowFPS", false}}).ToString());
}

TEST_F(ClientConfigTest, TheThirdLayerWinsOverTheServerLayerOverTheNativeOne) {
    ClientConfig c;
    EXPECT_TRUE(c.SupportShare) << "before any layer";
    EXPECT_FALSE(c.SupportIAP);
    EXPECT_FALSE(c.ShareURL.has_value());
    // Even an empty object starts a re-read of the switches, which is what fills ShareURL in.
    c.UpdateNativeConfig(JObject());
    ASSERT_TRUE(c.ShareURL.has_value());
    EXPECT_EQ(*c.ShareURL, "") << "the first re-read gives the fixed default";
    EXPECT_TRUE(c.SupportShare);
    // Pointers to members let one loop check the whole list. With nothing in the layers these
    // switches stay off, unlike SupportShare.
    for (bool ClientConfig::*sw :
         {&ClientConfig::SupportIAP, &ClientConfig::SupportFeedback, &ClientConfig::SupportUserCenter,
          &ClientConfig::SupportCDKey, &ClientConfig::SupportQRCode, &ClientConfig::SupportLeaderboard,
          &ClientConfig::SupportSNS, &ClientConfig::SupportMoreGame, &ClientConfig::SupportScan,
          &ClientConfig::CanAutoLogin})
        EXPECT_FALSE(c.*sw);

    struct Step {
        const char* what;
        // The steps build on one another: each update is merged into what the earlier ones left.
        // After the third layer says false, a native true no longer shows.
        const char* layer;  // native, server or third
        // In the last row "sure" is no bool, so SupportIAP stays false, while the number 5 is
        // accepted for the string TypeName and becomes "5".
        const char* json;
        bool supportIAP;
        const char* typeName;
    } steps[] = {
        {"native on", "native", R"({"SupportIAP": true, "TypeName": "nat"})", true, "nat"},
        {"server names its type", "server", R"({"TypeName": "srv"})", true, "srv"},
        {"a JSON null in the third layer hides nothing", "third", R"({"SupportIAP": null, "TypeName": null})",
         true, "srv"},
        {"third off", "third", R"({"SupportIAP": false})", false, "srv"},
        {"a native update cannot turn it back on", "native", R"({"SupportIAP": true})", false, "srv"},
        {"a wrong kind keeps the value", "third", R"({"SupportIAP": "sure", "TypeName": 5})", false, "5"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        JObject json = JObject::Parse(s.json);
        if (std::string(s.layer) == "native") c.UpdateNativeConfig(json);
        if (std::string(s.layer) == "server") c.UpdateServerConfig(json);
        if (std::string(s.layer) == "third") c.UpdateThirdConfig(json);
        EXPECT_EQ(c.SupportIAP, s.supportIAP);
        EXPECT_EQ(c.TypeName, s.typeName);
    }
    // The index operator looks through the merged layers and not at one of them.
    EXPECT_EQ(c["TypeName"].OptString(), "5");
    // A key that no layer names gives an empty token, so callers can ask without checking first.
    EXPECT_TRUE(c["Nothing"].IsNone());
}

TEST_F(ClientConfigTest, LayersMergeDeepAndTheRereadKeepsOutsideValuesButNotTheFixedDefaults) {
    ClientConfig c;
    c.UpdateNativeConfig(
        JObject::Parse(R"({"IAPPrice": {"a": "1", "b": "2"}, "share_url": "https://s.example/x",
                                             "AdHideTime": [1, 2]})"));
    EXPECT_EQ(*c.ShareURL, "https://s.example/x");
    ASSERT_NE(c.AdHideTime, nullptr);
    EXPECT_EQ(c.AdHideTime.Count(), 2);
    // Merging [9] into [1, 2] replaces index 0 and leaves index 1, giving [9, 2]. A shorter array
    // therefore does not shorten the old one.
    c.UpdateNativeConfig(JObject::Parse(R"({"IAPPrice": {"b": "3"}, "AdHideTime": [9]})"));
    EXPECT_EQ(c["IAPPrice"]["a"].OptString(), "1") << "objects merge by key";
    EXPECT_EQ(c["IAPPrice"]["b"].OptString(), "3");
    EXPECT_EQ(c.AdHideTime.Count(), 2) << "arrays merge by index";
    EXPECT_EQ(c.AdHideTime[0].OptInt(0), 9);

    // Set on the member directly and in no layer, so the re-read finds no key for it and must
    // leave it alone.
    c.UsePallo = true;  // set by the account login
    // The string in the third layer hides the native array. A list of the wrong kind ends up
    // absent, where a switch of the wrong kind would keep its value.
    c.UpdateThirdConfig(JObject::Parse(R"({"AdHideTime": "never", "share_url": null})"));
    EXPECT_TRUE(c.UsePallo) << "a re-read that does not name the key keeps it";
    EXPECT_EQ(c.AdHideTime, nullptr) << "not an array: absent";
    EXPECT_EQ(*c.ShareURL, "https://s.example/x") << "the null hides nothing";
}

TEST_F(ClientConfigTest, EveryUpdateTellsTheListenersOnceAlsoWithoutAnObject) {
    ClientConfig c;
    int told = 0;
    int token = c.AddOnChange([&] { ++told; });
    // One update for each of the three layers. The null object in the second changes nothing but
    // must still be reported.
    c.UpdateNativeConfig(JObject());
    c.UpdateServerConfig(JObject(nullptr));
    c.UpdateThirdConfig(JObject::Parse(R"({"SupportSNS": true})"));
    EXPECT_EQ(told, 3);
    EXPECT_TRUE(c.SupportSNS);
    // The total stays at 3 after the next update, which shows that the token removed this
    // listener.
    c.RemoveOnChange(token);
    c.UpdateThirdConfig(JObject());
    EXPECT_EQ(told, 3);
}

TEST_F(ClientConfigTest, TheServerLayerHearsTheGameCentreWhileItsHostLives) {
    // The listener list is static, so the test compares with the number found at the start and
    // does not assume zero.
    const size_t before = ZentraCenter::ConfigInitedListeners();
    Client* c = Boot();
    EXPECT_EQ(ZentraCenter::ConfigInitedListeners(), before + 1);
    ASSERT_NE(ZentraCenter::AppConfig, nullptr) << "the analytics module started the game centre";
    EXPECT_EQ(ZentraCenter::CurUid, GameClient::NativeModule::GetDeviceID());
    EXPECT_EQ(ZentraCenter::AppConfig->AppID(), "7A1E93B4C60F2D58E1B7049A3C6D8F25");
    EXPECT_EQ(ZentraCenter::AppConfig->PkgType(), "desktop");
    EXPECT_EQ(c->Config().ServerConfig.ToString(), "{}");

    // The subscription must end with its host, because a listener left in the static list would
    // refer to a destroyed configuration.
    engine::DestroyImmediate(c->gameObject());
    EXPECT_EQ(ZentraCenter::ConfigInitedListeners(), before) << "the configuration left with its host";
    // Starts the game centre while no client lives. A listener left behind would be called here,
    // on an object that is gone.
    ZentraCenter::Init(ZentraCenter::AppConfig);  // no dead configuration is told
    Boot();
    EXPECT_EQ(ZentraCenter::ConfigInitedListeners(), before + 1) << "the new host's configuration only";
}

TEST_F(ClientConfigTest, TheFeedbackAddressCarriesTheAppOnceTheGameCentreStarted) {
    EXPECT_EQ(ZentraCenter::FeedBackURL(), "") << "no game centre: no page";
    // Set by hand to stand in for the build's address. Without a started game centre the page
    // address carries only the uid.
    ZentraCenter::BASE_URL = "https://gc.example";
    ZentraCenter::CurUid = "u1";
    EXPECT_EQ(ZentraCenter::FeedBackURL(), "https://gc.example/feedback?uid=u1");
    Boot();
    const std::string udid = GameClient::NativeModule::GetDeviceID();
    // The boot replaces "u1" with the device id, which is why udid and uid are the same here.
    EXPECT_EQ(
        ZentraCenter::FeedBackURL(),
        "https://gc.example/feedback?appId=7A1E93B4C60F2D58E1B7049A3C6D8F25&udid=" + udid + "&uid=" + udid);
    EXPECT_EQ(ZentraCenter::CheckUpdateURL(), "https://gc.example/api/update/check");
    EXPECT_EQ(Client::Ins()->Config().FeedbackURL.value_or(""), ZentraCenter::FeedBackURL());
}

TEST_F(ClientConfigTest, ServicesJsonGivesWebAddressesOnlyAndAServiceWithoutOneIsUnavailable) {
    using Service = ServiceAddresses::Service;
    struct Row {
        const char* file;  // nullptr: no file
        const char* gameCentre;
        const char* account;
        // Null means that the row expects no warning, and the log is then not looked at.
        const char* warning;
    } rows[] = {
        {nullptr, "", "", nullptr},
        {R"({"gameCentre": "https://gc.example/", "account": "http://127.0.0.1:8080"})", "https://gc.example",
         "http://127.0.0.1:8080", nullptr},
        {R"({"gameCentre": "file:///etc/passwd"})", "", "", "\"gameCentre\" is not an http or https address"},
        {R"j({"account": "javascript:alert(1)"})j", "", "", "\"account\" is not an http or https address"},
        {R"({"gameCentre": "https:///nohost"})", "", "", "\"gameCentre\" is not an http or https address"},
        {R"({"gameCentre": "https://a b.example"})", "", "",
         "\"gameCentre\" is not an http or https address"},
        {R"({"gameCentre": 7})", "", "", "\"gameCentre\" is not an http or https address"},
        {"not json", "", "", "services.json is not a JSON object"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file ? r.file : "no file");
        // An address already set is kept by Load, so one left from an earlier row would hide what
        // this row's file says.
        ZentraCenter::BASE_URL.clear();
        // The first row needs the file to be absent. Removing a file that does not exist is no
        // error.
        fs::remove(h.dataDir() / "services.json");
        if (r.file) std::ofstream(h.dataDir() / "services.json") << r.file;
        h.log().Clear();
        ServiceAddresses::Load();
        EXPECT_EQ(ZentraCenter::BASE_URL, r.gameCentre);
        EXPECT_EQ(ServiceAddresses::Get(Service::GameCentre), r.gameCentre);
        EXPECT_EQ(ServiceAddresses::Get(Service::Account), r.account);
        // None of the files names this service, so its address stays empty in each row.
        EXPECT_EQ(ServiceAddresses::Get(Service::UserCentre), "");
        if (r.warning) {
            EXPECT_TRUE(h.log().Contains(r.warning, engine::LogLevel::Warning)) << h.log().Dump();
        }
    }
    // Asked twice in a row to show that the second question adds no line. The log was last cleared
    // before the final Load of the table.
    EXPECT_FALSE(ServiceAddresses::IsAvailable(Service::UserCentre));
    EXPECT_FALSE(ServiceAddresses::IsAvailable(Service::UserCentre));
    EXPECT_EQ(h.log().Count("[Services] userCentre is unavailable"), 1) << "logged once";

    // Set before Load, the address counts as the build's own. The file below names a different
    // one, so the check can tell which of the two was used.
    ZentraCenter::BASE_URL = "https://build.example";
    std::ofstream(h.dataDir() / "services.json", std::ios::trunc)
        << R"({"gameCentre": "https://file.example"})";
    ServiceAddresses::Load();
    EXPECT_EQ(ZentraCenter::BASE_URL, "https://build.example") << "the build's own address wins";
}

}  // namespace
}  // namespace clienttest
