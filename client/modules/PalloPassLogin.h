#pragma once
// PalloPassLogin: the client of the account service. Form posts under "/ucenter/user/" on the account host of
// "services.json", the stored account (encrypted preferences only) and the session values of the last login.
// Every reply goes through RequestCallback, which shows the player the failure itself, so callers only see
// the login data or an absent object.
//
// Secrets: the password, the card's name and number, the token, the user-centre address and reply texts never
// reach a log line. The password is written only from a successful reply.
//
// Main thread only; replies arrive from the web queue's per-frame pass.

#include <functional>
#include <optional>
#include <string>

#include "engine/net/WebRequest.h"
#include "framework/json/JToken.h"

namespace GameClient {

class PalloPassLogin {
public:
    using JObject = Tessel::Data::Json::JObject;
    using OnLogin = std::function<void(const JObject& loginData)>;

    static constexpr const char* PALLOPASS_NAME = "pallo";
    static constexpr const char* PALLOPASS_VERSION = "1000000";
    static constexpr const char* PALLOPASS_USERNAME = "PalloPass_Username";
    static constexpr const char* PALLOPASS_PASSWORD = "PalloPass_Password";
    static constexpr const char* PALLOPASS_USERAGREE = "PalloPass_UserAgree";
    static constexpr const char* LoginTip = "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";
    static constexpr const char* kTag = "[PalloPass] ";

    static constexpr const char* kLoginPath = "/ucenter/user/login_with_username";
    static constexpr const char* kVisitorPath = "/ucenter/user/login_with_visitor";
    static constexpr const char* kRegisterPath = "/ucenter/user/register_with_username";
    static constexpr const char* kBindCardPath = "/ucenter/user/bind_card";
    static constexpr const char* kResetPasswordPath = "/ucenter/user/reset_password.html";
    static constexpr const char* kLicensePath = "/ucenter/user/license.html";
    static constexpr const char* kUserCenterPath = "/user/my.html?data=";

    // ---- session (memory only) ----
    static inline std::string AppID;
    static inline std::string OpenID;
    static inline std::string Token;
    static inline bool isBindCard = false;

    // ---- the stored account ----
    static std::string Username();
    static void SetUsername(const std::string& value);
    static std::string Password();
    static void SetPassword(const std::string& value);
    static bool UserAgree();
    static void SetUserAgree(bool value);

    // ---- requests ----
    static void SetAppID(const std::string& appID) { AppID = appID; }
    /// Logs in with the stored pair; absent at once (nothing sent) when either is empty. No busy overlay.
    static void AutoLogin(OnLogin cb);
    static void Login(const std::string& username, const std::string& password, OnLogin cb);
    /// The visitor login, with the busy overlay.
    static void QuickLogin(OnLogin cb);
    static void Register(const std::string& username, const std::string& password, OnLogin cb);
    /// Binds the card to the logged-in account, with the busy overlay; `cb` gets whether it is bound.
    static void BindCard(const std::string& cardName, const std::string& cardID,
                         std::function<void(bool)> cb);

    // ---- pages ----
    static std::string FindPassword();
    static std::string UserAgreement();
    /// The user-centre address: its JSON value percent-encoded, so a name with "&" or "#" cannot cut it.
    static std::string UserCenterUrl();
    /// A QR code in TV mode, else the browser.
    static void OpenUserCenter();

    /// The common reply step: the login data, or absent after the failure toast.
    static JObject RequestCallback(const std::optional<std::string>& error, const std::string& reply);

    /// Forgets the session values (tests: a new run).
    static void Reset();

private:
    using OnReply = std::function<void(const std::optional<std::string>& error, const std::string& reply)>;
    /// Posts `form` to the account host; without an address fails at once with the network error.
    static void Post(const char* path, const char* name, const engine::WebForm& form, OnReply onReply);
    static bool LogOn();
};

}  // namespace GameClient
