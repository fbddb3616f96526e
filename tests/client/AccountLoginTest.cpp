// Account login against the loopback account service: the auto login at start, the common reply step with
// its three failure toasts, replies that keep or replace the stored password, the 20 s time-out on the
// virtual clock, the card binding's replies, and what never reaches a log line, the stored preferences or
// a file in clear.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/LoginModule.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/security/PlayerPrefsAES.h"
#include "tests/client/AccountFixture.h"

namespace clienttest {
namespace {

using GameClient::PalloPassLogin;
using Tessel::Data::Json::JObject;
using testsupport::AccountFault;
using testsupport::LoopbackAccountServer;

// Shown for a transport failure: an HTTP error, a missing address or a time-out. The tests compare
// the toast with the key itself.
constexpr const char* kNetworkToast = "GAMECLIENT_PALLOPASSLOGIN_REQUESTCALLBACK_1";
// Shown when an answer came but was no success and brought no usable message, including a body
// that is not JSON.
constexpr const char* kRefusedToast = "GAMECLIENT_PALLOPASSLOGIN_REQUESTCALLBACK";

class AccountLoginTest : public AccountTest {
protected:
    /// Logs in and runs until the answer; `answered` tells whether one came.
    JObject LoginNow(const std::string& name, const std::string& pwd, bool* answered = nullptr) {
        // A failed login also calls back, with an absent object, so the result alone cannot tell a
        // failure from no answer at all. This flag keeps the two apart.
        bool got = false;
        JObject result(nullptr);
        PalloPassLogin::Login(name, pwd, [&](const JObject& data) {
            got = true;
            result = data;
        });
        // The reply is delivered while frames run, so the wait has to drive them. It gives up
        // after 2 s and then returns the absent object.
        h.RunUntil([&] { return got; }, 2);
        if (answered) *answered = got;
        return result;
    }
};

TEST_F(AccountLoginTest, TheStartLogsInAgainWithTheStoredAccountOnlyWhenThereIsOne) {
    struct Case {
        const char* name;
        bool usePallo;
        const char* storedName;
        const char* storedPassword;
        size_t requests;
        bool loggedIn;
        // The switch as the start leaves it, which can differ from the one passed in.
        bool usePalloAfter;
    };
    // A stored name alone turns the account service on, as the third case goes from false to true
    // without a request. A login is sent only when name and password are both stored, and a wrong
    // password still costs one request.
    const std::vector<Case> cases = {
        {"nothing stored, no account service", false, "", "", 0, false, false},
        {"nothing stored, account service", true, "", "", 0, false, true},
        {"a name without a password", false, "player_one", "", 0, false, true},
        {"the stored pair", false, "player_one", "secret-77", 1, true, true},
        {"a wrong stored password", true, "player_one", "wrong-pass", 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one preference store and one server, so the stored account and the
        // recorded requests of the case before are cleared first.
        engine::PlayerPrefs::DeleteAll();
        server.http().ClearRequests();
        server.AddAccount("player_one", "secret-77", true);
        // The pair has to be stored before Start, because the automatic login reads it while the
        // client starts.
        PalloPassLogin::SetUsername(c.storedName);
        PalloPassLogin::SetPassword(c.storedPassword);
        // Set by the callback given to Init. Without this reset, the run of an earlier case would
        // satisfy the check below.
        continuationRan = false;
        ASSERT_TRUE(Start(c.usePallo));
        // The start must reach its continuation in every case, even when the automatic login is
        // refused.
        EXPECT_TRUE(continuationRan);
        EXPECT_EQ(server.RequestCount(), c.requests);
        GameClient::Client* client = GameClient::Client::Ins();
        EXPECT_EQ(client->Config().UsePallo, c.usePalloAfter);
        const JObject data = client->Login().LoginData;
        if (c.loggedIn) {
            ASSERT_FALSE(data == nullptr);
            // Comparing the serialised text pins the exact set of fields and their order as well
            // as the values.
            EXPECT_EQ(data.ToString(), JObject({{"type", "pallo"},
                                                {"appid", "app-42"},
                                                {"openid", "oid-player_one"},
                                                {"token", server.TokenOf("player_one")}})
                                           .ToString());
        } else if (c.usePalloAfter) {
            // A login that was skipped or refused must leave no data behind. The case that ends
            // without the account service is left out of this check.
            EXPECT_TRUE(data == nullptr);
        }
        // Destroy takes effect as frames run, so one step lets this client go before the next case
        // creates its own.
        engine::Destroy(client->gameObject());
        h.Step();
    }
}

TEST_F(AccountLoginTest, WithoutTheAccountServiceTheHostLogsInAndOpensItsUserCentre) {
    ASSERT_TRUE(Start(false));
    // Drops the calls made during the start, so that entry 0 below is the login asked for here.
    host->record.clear();
    std::optional<JObject> answer;
    GameClient::Client::Ins()->Login().Login(true, [&](const JObject& data) { answer = data; });
    h.RunUntil([&] { return answer.has_value(); }, 1);
    ASSERT_TRUE(answer.has_value());
    ASSERT_FALSE(*answer == nullptr);
    EXPECT_EQ((*answer)["openid"].OptString(), GameClient::NativeModule::GetDeviceID());
    GameClient::Client::Ins()->Login().OpenUserCenter();
    // Guards the reads of the first and last entry: the login and the opening of the user centre
    // make at least two calls.
    ASSERT_GE(host->record.size(), 2u);
    EXPECT_EQ(host->record[0].name, "login");
    const auto call = GameClient::DesktopHost::ToJson(host->record[0]);
    // The second element of the call is itself a JSON text, so it is parsed once more to reach
    // autoVisitor, which must carry the true passed to Login.
    const JObject ext = JObject::OptParse(call[1].OptString());
    EXPECT_TRUE(ext["autoVisitor"].OptBool(false)) << call.ToString();
    EXPECT_EQ(host->record.back().name, "openUserCenter");
    // Both steps went through the host, so the account server must have seen nothing.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AccountLoginTest, TheFourRequestsSendTheirFieldsInOrderWithTheVersion) {
    ASSERT_TRUE(Start(true));
    // The four calls are made back to back without callbacks, since only what is sent matters here
    // and not how the server answers.
    PalloPassLogin::Login("player_one", "pw", nullptr);
    PalloPassLogin::QuickLogin(nullptr);
    PalloPassLogin::Register("player_two", "pw2", nullptr);
    PalloPassLogin::BindCard("张三", "11010519900307123X", nullptr);
    // The server's records are complete only once the web queue is empty, so nothing may be read
    // from them earlier.
    ASSERT_TRUE(Settle());
    using Fields = std::vector<std::string>;
    const std::vector<std::pair<const char*, Fields>> expected = {
        {LoopbackAccountServer::kLogin, {"username", "pwd", "appid", "device", "version"}},
        {LoopbackAccountServer::kVisitor, {"appid", "device", "version"}},
        {LoopbackAccountServer::kRegister, {"username", "pwd", "appid", "device", "version"}},
        {LoopbackAccountServer::kBindCard, {"cardname", "cardid", "token"}},
    };
    for (const auto& [path, fields] : expected) {
        SCOPED_TRACE(path);
        auto requests = server.Requests(path);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "POST");
        // The raw body is taken apart here, because looking fields up by name could not show their
        // order.
        EXPECT_EQ(FieldOrder(requests[0].body), fields);
        auto form = requests[0].Form();
        // The card binding sends no version, application or device field, so it skips these
        // checks. Testing with count first also keeps the lookup from adding an empty entry.
        if (form.count("version")) {
            EXPECT_EQ(form["version"], "1000000");
            EXPECT_EQ(form["appid"], "app-42");
            EXPECT_EQ(form["device"], GameClient::NativeModule::GetDeviceID());
        }
    }
    // A name outside ASCII must come back whole after the form encoding and decoding.
    EXPECT_EQ(server.Requests(LoopbackAccountServer::kBindCard)[0].Form()["cardname"], "张三");
}

TEST_F(AccountLoginTest, AReplyKeepsOrReplacesTheStoredPassword) {
    struct Case {
        const char* name;
        // Two levels tell three cases apart. An unset outer value leaves the server's reply alone,
        // a set outer value with an empty inner one removes the password from the reply, and an
        // inner string replaces it.
        std::optional<std::optional<std::string>> replyPassword;  // unset: the account's own
        std::string stored;
    };
    // The account's own password has to come first, because nothing in the loop takes back a reply
    // password once it has been set.
    const std::vector<Case> cases = {
        {"the account's own", std::nullopt, "secret-77"},
        {"no password member", std::optional<std::string>(), "kept-before"},
        {"a new password", std::optional<std::string>("fresh-99"), "fresh-99"},
    };
    ASSERT_TRUE(Start(true));
    server.AddAccount("player_one", "secret-77", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker that differs from the password sent and from each replied one. If it is still
        // stored after the login, the reply did not touch it, as expected when the reply has no
        // password member.
        PalloPassLogin::SetPassword("kept-before");
        if (c.replyPassword) server.SetReplyPassword(*c.replyPassword);
        EXPECT_FALSE(LoginNow("player_one", "secret-77") == nullptr);
        EXPECT_EQ(PalloPassLogin::Password(), c.stored);
        EXPECT_EQ(PalloPassLogin::Username(), "player_one");
        // The flag comes from the account, which was added with true as its last argument.
        EXPECT_TRUE(PalloPassLogin::isBindCard);
        EXPECT_EQ(TakeToast(), "");
    }
}

TEST_F(AccountLoginTest, FailuresAnswerAbsentWithTheirToastAndLeaveTheSession) {
    struct Case {
        const char* name;
        AccountFault fault;
        std::string toast;
        // Only the last case turns this off. The request then has nowhere to go, and the server
        // must count none.
        bool address = true;
    };
    const std::vector<Case> cases = {
        {"refused with a message", AccountFault::Refuse, "refused"},
        {"refused without a message", AccountFault::RefuseNoMsg, kRefusedToast},
        {"not JSON", AccountFault::NotJson, kRefusedToast},
        {"HTTP 500", AccountFault::Http500, kNetworkToast},
        {"no address", AccountFault::Serve, kNetworkToast, false},
    };
    ASSERT_TRUE(Start(true));
    server.AddAccount("player_one", "secret-77", true);
    // A good login comes first, so that there is a token, a bound flag and a password which a
    // failure could damage.
    ASSERT_FALSE(LoginNow("player_one", "secret-77") == nullptr);
    const std::string token = PalloPassLogin::Token;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.http().ClearRequests();
        server.SetFault(LoopbackAccountServer::kLogin, c.fault);
        UseAddresses(c.address);
        bool answered = false;
        EXPECT_TRUE(LoginNow("player_one", "secret-77", &answered) == nullptr);
        // A failure must still call back, or a caller waiting for the answer would hang. The
        // absent result alone would not prove that it did.
        EXPECT_TRUE(answered);
        EXPECT_EQ(TakeToast(), c.toast);
        EXPECT_EQ(server.RequestCount(), c.address ? 1u : 0u);
        // The failed attempt must not log the player out: token, bound flag and stored password
        // stay as the good login left them.
        EXPECT_EQ(PalloPassLogin::Token, token);
        EXPECT_TRUE(PalloPassLogin::isBindCard);
        EXPECT_EQ(PalloPassLogin::Password(), "secret-77");
    }
}

TEST_F(AccountLoginTest, AStalledReplyTimesOutAfterTwentySecondsWithTheNetworkToast) {
    ASSERT_TRUE(Start(true));
    server.AddAccount("player_one", "secret-77", false);
    // The server takes the request and keeps the reply back, so only the client's own time-out can
    // end the wait.
    server.SetFault(LoopbackAccountServer::kLogin, AccountFault::Hold);
    bool answered = false;
    JObject result;
    PalloPassLogin::Login("player_one", "secret-77", [&](const JObject& data) {
        answered = true;
        result = data;
    });
    // The two waits bracket the limit: no answer by 19.5 s, then one within the next second, so
    // the time-out falls between 19.5 and 20.5 s.
    h.RunFor(19.5);
    EXPECT_FALSE(answered);
    // Shows that the request did reach the server, so the wait is for a reply and not for a
    // request stuck in the queue.
    EXPECT_EQ(server.HeldCount(), 1);
    h.RunUntil([&] { return answered; }, 1);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(result == nullptr);
    EXPECT_EQ(TakeToast(), kNetworkToast);
    // Lets the held reply go before the fixture stops the server.
    server.Release();
}

TEST_F(AccountLoginTest, TheBindingRepliesSetTheBoundFlagAnew) {
    struct Case {
        const char* name;
        AccountFault fault;
        bool bound;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"bound", AccountFault::Serve, true, ""},
        {"refused with a message", AccountFault::Refuse, false, "refused"},
        {"refused without a message", AccountFault::RefuseNoMsg, false, "实名认证失败"},
        {"not JSON", AccountFault::NotJson, false, "实名认证失败"},
    };
    ASSERT_TRUE(Start(true));
    server.AddAccount("player_one", "secret-77", false);
    // The binding sends the token of the session, so a login has to come before it.
    ASSERT_FALSE(LoginNow("player_one", "secret-77") == nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the opposite of the expected value, so a reply that leaves the flag
        // untouched fails. This matters most for the refusals, which must set it to false and not
        // merely keep it.
        PalloPassLogin::isBindCard = !c.bound;
        server.SetFault(LoopbackAccountServer::kBindCard, c.fault);
        std::optional<bool> answer;
        PalloPassLogin::BindCard("张三", "11010519900307123X", [&](bool bound) { answer = bound; });
        h.RunUntil([&] { return answer.has_value(); }, 2);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.bound);
        EXPECT_EQ(PalloPassLogin::isBindCard, c.bound);
        EXPECT_EQ(TakeToast(), c.toast);
    }
    // A network error toasts the error's own text.
    server.SetFault(LoopbackAccountServer::kBindCard, AccountFault::Http500);
    std::optional<bool> answer;
    PalloPassLogin::BindCard("张三", "11010519900307123X", [&](bool bound) { answer = bound; });
    h.RunUntil([&] { return answer.has_value(); }, 2);
    // Comparing the whole optional also fails when no answer came.
    EXPECT_EQ(answer, std::optional<bool>(false));
    // Only the presence of a text is checked, because its wording belongs to the network layer.
    EXPECT_NE(TakeToast(), "");
}

TEST_F(AccountLoginTest, NoSecretReachesALogLineAPlainPreferenceOrAFileInClear) {
    // Logging is switched on, since searching a log that is never written would prove nothing.
    ASSERT_TRUE(Start(true, /*log=*/true));
    server.AddAccount("secret_user", "Pw+Clear=123", false);
    ASSERT_FALSE(LoginNow("secret_user", "Pw+Clear=123") == nullptr);
    const std::string token = PalloPassLogin::Token;
    bool bound = false;
    PalloPassLogin::BindCard("李四", "11010519900307123X", [&](bool b) { bound = b; });
    h.RunUntil([&] { return bound; }, 2);
    ASSERT_TRUE(bound);
    // The user centre's address carries the token and the openid, so opening it puts that step
    // under the same search.
    PalloPassLogin::OpenUserCenter();
    // Writes the preferences out first, so that the search through the data directory sees their
    // stored form.
    engine::PlayerPrefs::Save();

    const std::string log = LogText();
    // These two checks prove that the login really was logged. The user name may appear in the
    // log, unlike the values searched for below.
    EXPECT_NE(log.find("[PalloPass] login"), std::string::npos);
    EXPECT_NE(log.find("username:secret_user"), std::string::npos);
    const std::string data = DataBytes();
    for (const std::string& secret : {std::string("Pw+Clear=123"), token, std::string("李四"),
                                      std::string("11010519900307123X"), std::string("oid-secret_user")}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(log.find(secret), std::string::npos);
        EXPECT_EQ(data.find(secret), std::string::npos);
    }
    // The password lives in its encrypted preference only.
    EXPECT_EQ(Tessel::Security::PlayerPrefsAES::GetString("PalloPass_Password", ""), "Pw+Clear=123");
    // The encrypted store answers to this name, yet the plain preferences must hold no entry under
    // it.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PalloPass_Password"));
}

TEST_F(AccountLoginTest, TheUserCentreAddressCarriesItsJsonPercentEncoded) {
    ASSERT_TRUE(Start(true));
    // The name contains & and #, which would split the query or cut it off if they reached the
    // address unencoded.
    server.AddAccount("a&b#c", "secret-77", true);
    ASSERT_FALSE(LoginNow("a&b#c", "secret-77") == nullptr);
    // Emptying the list first makes entry 0 below the address opened by this test.
    engine::Device::ClearOpenedUrls();
    engine::Device::SetRecordOpenedUrls(true);
    GameClient::Client::Ins()->Login().OpenUserCenter();
    ASSERT_EQ(engine::Device::openedUrls().size(), 1u);
    const std::string url = engine::Device::openedUrls()[0];
    const std::string prefix = server.Url() + "/uc/user/my.html?data=";
    // Tests that the address starts with the prefix; the cut two lines below is meaningful only
    // then.
    ASSERT_EQ(url.rfind(prefix, 0), 0u);
    const std::string value = url.substr(prefix.size());
    // None of the characters that JSON or a query string gives a meaning to may be left raw in the
    // value.
    EXPECT_EQ(value.find_first_of("&#{}\" "), std::string::npos);
    // Borrows the test server's form decoder: the value is dressed up as a form body with one
    // field and read back by its name.
    testsupport::RecordedRequest decoded;
    decoded.body = "data=" + value;
    const JObject json = JObject::Parse(decoded.Form()["data"]);
    ASSERT_FALSE(json == nullptr);
    // Keys are compared as a list, so their order counts too.
    EXPECT_EQ(json.Keys(),
              (std::vector<std::string>{"appid", "device", "openid", "token", "username", "redirect"}));
    EXPECT_EQ(json["username"].AsString(), "a&b#c");
    EXPECT_EQ(json["token"].AsString(), PalloPassLogin::Token);
    EXPECT_FALSE(json["redirect"].AsBool());
    // Recording is a setting of the whole process and would carry over into later tests.
    engine::Device::SetRecordOpenedUrls(false);
    engine::Device::ClearOpenedUrls();
}

}  // namespace
}  // namespace clienttest
