#include "client/modules/PalloPassLogin.h"

#include "client/Client.h"
#include "client/bridge/NativeModule.h"
#include "client/services/QRCodeDialog.h"
#include "client/services/ServiceAddresses.h"
#include "client/services/WaitTip.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "framework/http/HttpManager.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "level-flow/CommonTip.h"

namespace GameClient {

namespace {
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using Tessel::Localization::LocalizedUtil;
using Tessel::Security::PlayerPrefsAES;

constexpr const char* kNoAddress = "no account service address";

bool TVMode() {
    Client* c = Client::Ins();
    return c && c->Config().TVMode;
}

/// A text member, or `def` when the member is missing or not a text.
std::string TextOr(const JToken& node, const std::string& def) {
    std::optional<std::string> s = node.GetString();
    return s ? *s : def;
}
}  // namespace

std::string PalloPassLogin::Username() {
    return PlayerPrefsAES::GetString(PALLOPASS_USERNAME, "");
}
void PalloPassLogin::SetUsername(const std::string& value) {
    PlayerPrefsAES::SetString(PALLOPASS_USERNAME, value);
}
std::string PalloPassLogin::Password() {
    return PlayerPrefsAES::GetString(PALLOPASS_PASSWORD, "");
}
void PalloPassLogin::SetPassword(const std::string& value) {
    PlayerPrefsAES::SetString(PALLOPASS_PASSWORD, value);
}
bool PalloPassLogin::UserAgree() {
    return PlayerPrefsAES::GetBool(PALLOPASS_USERAGREE, false);
}
void PalloPassLogin::SetUserAgree(bool value) {
    PlayerPrefsAES::SetBool(PALLOPASS_USERAGREE, value);
}

bool PalloPassLogin::LogOn() {
    Client* c = Client::Ins();
    return c && c->Config().Log;
}

void PalloPassLogin::Reset() {
    AppID.clear();
    OpenID.clear();
    Token.clear();
    isBindCard = false;
}

void PalloPassLogin::Post(const char* path, const char* name, const engine::WebForm& form, OnReply onReply) {
    if (LogOn()) {
        // Only the fields that carry no secret.
        std::string line = std::string(kTag) + name;
        for (const auto& [field, value] : form)
            if (field == "appid" || field == "device" || field == "version" || field == "username")
                line += " " + field + ":" + value;
        engine::Debug::Log(line);
    }
    if (!ServiceAddresses::IsAvailable(ServiceAddresses::Service::Account)) {
        onReply(std::string(kNoAddress), "");
        return;
    }
    const std::string url = ServiceAddresses::Get(ServiceAddresses::Service::Account) + path;
    Tessel::Http::HttpManager::SimplePost(
        url, form,
        [onReply = std::move(onReply)](const std::optional<std::string>& error,
                                       const engine::WebRequest::Ptr& www) {
            onReply(error, www ? www->downloadHandler().text() : std::string());
        });
}

void PalloPassLogin::AutoLogin(OnLogin cb) {
    const std::string username = Username();
    const std::string password = Password();
    if (username.empty() || password.empty()) {
        if (cb) cb(JObject(nullptr));
        return;
    }
    Login(username, password, std::move(cb));
}

void PalloPassLogin::Login(const std::string& username, const std::string& password, OnLogin cb) {
    const engine::WebForm form{{"username", username},
                               {"pwd", password},
                               {"appid", AppID},
                               {"device", NativeModule::GetDeviceID()},
                               {"version", PALLOPASS_VERSION}};
    Post(kLoginPath, "login", form, [cb = std::move(cb)](const auto& error, const std::string& reply) {
        JObject data = RequestCallback(error, reply);
        if (cb) cb(data);
    });
}

void PalloPassLogin::QuickLogin(OnLogin cb) {
    UI::WaitTip::Show();
    const engine::WebForm form{
        {"appid", AppID}, {"device", NativeModule::GetDeviceID()}, {"version", PALLOPASS_VERSION}};
    Post(kVisitorPath, "visitor login", form,
         [cb = std::move(cb)](const auto& error, const std::string& reply) {
             JObject data = RequestCallback(error, reply);
             if (cb) cb(data);
         });
}

void PalloPassLogin::Register(const std::string& username, const std::string& password, OnLogin cb) {
    UI::WaitTip::Show();
    const engine::WebForm form{{"username", username},
                               {"pwd", password},
                               {"appid", AppID},
                               {"device", NativeModule::GetDeviceID()},
                               {"version", PALLOPASS_VERSION}};
    Post(kRegisterPath, "register", form, [cb = std::move(cb)](const auto& error, const std::string& reply) {
        JObject data = RequestCallback(error, reply);
        if (cb) cb(data);
    });
}

void PalloPassLogin::BindCard(const std::string& cardName, const std::string& cardID,
                              std::function<void(bool)> cb) {
    UI::WaitTip::Show();
    const engine::WebForm form{{"cardname", cardName}, {"cardid", cardID}, {"token", Token}};
    Post(kBindCardPath, "bind card", form, [cb = std::move(cb)](const auto& error, const std::string& reply) {
        UI::WaitTip::Hide();
        isBindCard = false;
        if (error && !error->empty()) {
            if (LogOn()) engine::Debug::Log(std::string(kTag) + "BindCard Error: " + *error);
            CommonTip::Show(*error);
        } else {
            const JObject answer = JObject::OptParse(reply);
            isBindCard = answer["code"].OptInt(-1) == 0;
            if (!isBindCard) CommonTip::Show(TextOr(answer["msg"], "实名认证失败"));
        }
        if (cb) cb(isBindCard);
    });
}

JObject PalloPassLogin::RequestCallback(const std::optional<std::string>& error, const std::string& reply) {
    if (error && !error->empty()) {
        if (LogOn()) engine::Debug::Log(std::string(kTag) + "RequestCallback: " + *error);
        CommonTip::Show(LocalizedUtil::t("GAMECLIENT_PALLOPASSLOGIN_REQUESTCALLBACK_1"));
        return JObject(nullptr);
    }
    const JObject answer = JObject::OptParse(reply);
    if (answer["code"].OptInt(-1) != 0) {
        CommonTip::Show(TextOr(answer["msg"], LocalizedUtil::t("GAMECLIENT_PALLOPASSLOGIN_REQUESTCALLBACK")));
        return JObject(nullptr);
    }
    const JObject data = answer["data"].OptObject();
    // A reply without a name or password keeps the stored one.
    if (std::optional<std::string> name = data["username"].GetString()) SetUsername(*name);
    if (std::optional<std::string> pwd = data["password"].GetString()) SetPassword(*pwd);
    OpenID = TextOr(data["open_id"], "");
    Token = TextOr(data["token"], "");
    isBindCard = data["id_card"].OptBool(false);
    return JObject{{"type", PALLOPASS_NAME}, {"appid", AppID}, {"openid", OpenID}, {"token", Token}};
}

std::string PalloPassLogin::FindPassword() {
    return ServiceAddresses::Get(ServiceAddresses::Service::Account) + kResetPasswordPath;
}

std::string PalloPassLogin::UserAgreement() {
    return ServiceAddresses::Get(ServiceAddresses::Service::Account) + kLicensePath;
}

std::string PalloPassLogin::UserCenterUrl() {
    const JObject data{{"appid", AppID},         {"device", NativeModule::GetDeviceID()},
                       {"openid", OpenID},       {"token", Token},
                       {"username", Username()}, {"redirect", false}};
    return ServiceAddresses::Get(ServiceAddresses::Service::UserCentre) + kUserCenterPath +
           engine::WebRequest::EscapeURL(data.ToString());
}

void PalloPassLogin::OpenUserCenter() {
    if (!ServiceAddresses::IsAvailable(ServiceAddresses::Service::UserCentre)) return;
    const std::string url = UserCenterUrl();
    if (TVMode())
        QRCodeDialog::Show(url);
    else
        engine::Device::OpenURL(url);
}

}  // namespace GameClient
