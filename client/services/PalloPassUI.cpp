#include "client/services/PalloPassUI.h"

#include <cctype>
#include <string_view>

#include "client/Client.h"
#include "client/ModMenu.h"
#include "client/modules/PalloPassLogin.h"
#include "client/services/QRCodeDialog.h"
#include "client/services/QRGenerator.h"
#include "client/services/WaitTip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "framework/json/Utf8.h"
#include "framework/localisation/LocalizedUtil.h"
#include "level-flow/CommonTip.h"
#include "ui/page-stack/UIShowArgs.h"

namespace GameClient {

namespace {
using Tessel::Localization::LocalizedUtil;

ClientConfig* Config() {
    Client* c = Client::Ins();
    return c ? &c->Config() : nullptr;
}
bool TVMode() {
    ClientConfig* config = Config();
    return config && config->TVMode;
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}
bool Digits(std::string_view s) {
    for (char c : s)
        if (!Digit(c)) return false;
    return true;
}
/// Two digits of a month: 01 to 12.
bool Month(std::string_view m) {
    return (m[0] == '0' && m[1] >= '1' && m[1] <= '9') || m == "10" || m == "11" || m == "12";
}
/// Two digits of a day as the card pattern has it: [0-2][1-9], 10, 20, 30 or 31.
bool Day(std::string_view d) {
    return (d[0] >= '0' && d[0] <= '2' && d[1] >= '1' && d[1] <= '9') || d == "10" || d == "20" ||
           d == "30" || d == "31";
}
/// `min` to `max` characters, each one `allowed` admits.
bool Charset(std::string_view s, size_t min, size_t max, bool (*allowed)(char)) {
    if (s.size() < min || s.size() > max) return false;
    for (char c : s)
        if (!allowed(c)) return false;
    return true;
}
bool NameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
/// Letters, digits and "+", "=" to "_" (one range: = > ? @ A-Z [ \ ] ^ _), ".", ",", "<", ">" and "?".
bool PasswordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || (c >= '=' && c <= '_') || c == '.' ||
           c == ',' || c == '<' || c == '>' || c == '?';
}
}  // namespace

void PalloPassUI::Show(const std::string& appID, OnLoginFn onLogin, bool showBindCard) {
    PalloPassLogin::SetAppID(appID);
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        engine::Debug::LogError("PalloPassUI.Show: no boot menu to lay the dialog over");
        return;
    }
    menu->Overlay({kTemplate}, TesselUI::MakeArgs(appID, std::move(onLogin), showBindCard));
}

// ---- checks ----

std::string PalloPassUI::CheckRegister(const std::string& name, const std::string& pwd,
                                       const std::string& check) {
    if (name.empty()) return "UI_PALLOPASSUI_DOLOGIN";
    if (pwd.empty()) return "UI_PALLOPASSUI_DOLOGIN_1";
    if (check.empty()) return "UI_PALLOPASSUI_DOREGISTER";
    if (!Charset(name, 6, 16, NameChar)) return "UI_PALLOPASSUI_DOREGISTER_1";
    // The hyphen is not admitted.
    if (!Charset(pwd, 6, 16, PasswordChar)) return "UI_PALLOPASSUI_DOREGISTER_2";
    if (pwd != check) return "UI_PALLOPASSUI_DOREGISTER_3";
    return {};
}

bool PalloPassUI::IsCardName(const std::string& name) {
    // 2 to 20 characters, each a CJK ideograph of the two ranges, the middle dot or the letter s.
    using Tessel::Data::Json::Utf8;
    size_t count = 0;
    for (size_t pos = 0; pos < name.size();) {
        const uint32_t c = Utf8::Next(name, pos);
        const bool ideograph = (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xF900 && c <= 0xFA2D);
        if (!ideograph && c != 0x00B7 && c != 's') return false;
        ++count;
    }
    return count >= 2 && count <= 20;
}

bool PalloPassUI::IsCardNumber(const std::string& number) {
    // 18 characters: region (not starting with 0), century 18, 19 or 20-39, year, month, day, three digits,
    // a check digit or X; or the older 14 digits: region, year, month, day, two digits.
    const std::string_view n(number);
    if (n.empty() || n[0] < '1' || n[0] > '9') return false;
    if (n.size() == 18) {
        const std::string_view century = n.substr(6, 2);
        const bool centuryOk = century == "18" || century == "19" ||
                               ((century[0] == '2' || century[0] == '3') && Digit(century[1]));
        const char last = n[17];
        return Digits(n.substr(1, 5)) && centuryOk && Digits(n.substr(8, 2)) && Month(n.substr(10, 2)) &&
               Day(n.substr(12, 2)) && Digits(n.substr(14, 3)) && (Digit(last) || last == 'X' || last == 'x');
    }
    if (n.size() == 14)
        return Digits(n.substr(1, 7)) && Month(n.substr(8, 2)) && Day(n.substr(10, 2)) &&
               Digits(n.substr(12, 2));
    return false;
}

std::string PalloPassUI::CheckCard(const std::string& name, const std::string& number) {
    if (name.empty()) return "请输入姓名";
    if (!IsCardName(name)) return "您输入的姓名不正确";
    if (number.empty()) return "请输入身份证号";
    if (!IsCardNumber(number)) return "您输入的身份证号不正确";
    return {};
}

// ---- opening and closing ----

void PalloPassUI::OnUIShowArgs(std::string appID, OnLoginFn onLogin, bool showBindCard) {
    (void)appID;
    OnLogin = std::move(onLogin);
    loginData = JObject(nullptr);
    isShowBindCard = showBindCard;
    SetData();
}

bool PalloPassUI::TypeNameAllows() {
    ClientConfig* config = Config();
    const std::string type = config ? config->TypeName : std::string();
    return type.find("base") == std::string::npos && type.find("google") == std::string::npos;
}

void PalloPassUI::SetData() {
    for (auto* panel : {&goUserAgreement, &goLogin, &goRegister, &goFindPassword})
        if (engine::GameObject* go = panel->Get()) go->SetActive(false);
    ClientConfig* config = Config();
    if (engine::GameObject* go = goFindPasswordButton.Get())
        go->SetActive(config && config->SupportQRCode && TypeNameAllows());
    if (engine::Text* tip = txtTip.Get()) {
        tip->gameObject()->SetActive(TVMode());
        if (TVMode()) tip->SetText(PalloPassLogin::LoginTip);
    }
    username = PalloPassLogin::Username();
    password = PalloPassLogin::Password();
    Fill(inpLoginUserName, username);
    Fill(inpLoginPassword, password);
    if (isShowBindCard)
        ShowBindCard();
    else if (PalloPassLogin::UserAgree() || !TVMode())
        ShowLogin();
    else
        ShowUserAgreement();
}

void PalloPassUI::OnUIClose() {
    if (OnLogin) {
        OnLoginFn cb = std::move(OnLogin);
        OnLogin = nullptr;
        cb(JObject(nullptr));
    }
}

void PalloPassUI::DoClose() {
    if (OnLogin) {
        OnLoginFn cb = std::move(OnLogin);
        OnLogin = nullptr;
        cb(loginData);
    }
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(false);
}

// ---- panels ----

void PalloPassUI::ShowOnly(const engine::Ref<engine::GameObject>& panel) {
    for (auto* p : {&goUserAgreement, &goLogin, &goRegister, &goFindPassword, &goBindCard})
        if (engine::GameObject* go = p->Get()) go->SetActive(p->Get() == panel.Get());
}

void PalloPassUI::ShowUserAgreement() {
    ShowOnly(goUserAgreement);
}
void PalloPassUI::ShowLogin() {
    ShowOnly(goLogin);
}
void PalloPassUI::ShowRegister() {
    ShowOnly(goRegister);
    if (engine::GameObject* tip = goArgeementTip.Get()) tip->SetActive(TypeNameAllows());
}
void PalloPassUI::ShowFindPassword() {
    ShowOnly(goFindPassword);
    if (engine::RawImage* code = imgQRCode.Get())
        code->texture = QRGenerator::EncodeString(PalloPassLogin::FindPassword());
}
void PalloPassUI::ShowBindCard() {
    ShowOnly(goBindCard);
}

// ---- controls ----

std::string PalloPassUI::Field(const engine::Ref<engine::InputField>& input) {
    engine::InputField* field = input.Get();
    return field ? field->text : std::string();
}

void PalloPassUI::Fill(const engine::Ref<engine::InputField>& input, const std::string& value) {
    if (engine::InputField* field = input.Get()) field->SetText(value);
}

void PalloPassUI::DoUserAgreement() {
    const std::string url = PalloPassLogin::UserAgreement();
    if (TVMode())
        QRCodeDialog::Show(url);
    else
        engine::Device::OpenURL(url);
}

void PalloPassUI::DoAgreeUserAgreement() {
    PalloPassLogin::SetUserAgree(true);
    ShowLogin();
}

void PalloPassUI::DoDisagreeUserAgreement() {
    engine::Application::Quit();
}

void PalloPassUI::DoLogin() {
    username = Field(inpLoginUserName);
    password = Field(inpLoginPassword);
    const char* missing = username.empty()   ? "UI_PALLOPASSUI_DOLOGIN"
                          : password.empty() ? "UI_PALLOPASSUI_DOLOGIN_1"
                                             : nullptr;
    if (missing) {
        CommonTip::Show(LocalizedUtil::t(missing));
        ShowLogin();
        return;
    }
    UI::WaitTip::Show();
    engine::Ref<PalloPassUI> self(this);
    PalloPassLogin::Login(username, password, [self](const JObject& data) {
        if (PalloPassUI* ui = self.Get())
            ui->ReqCallback(data);
        else
            UI::WaitTip::Hide();
    });
}

void PalloPassUI::DoQuickLogin() {
    UI::WaitTip::Show();
    engine::Ref<PalloPassUI> self(this);
    PalloPassLogin::QuickLogin([self](const JObject& data) {
        if (PalloPassUI* ui = self.Get())
            ui->ReqCallback(data);
        else
            UI::WaitTip::Hide();
    });
}

void PalloPassUI::DoRegister() {
    const std::string name = Field(inpRegisterUserName);
    const std::string pwd = Field(inpRegisterPassword);
    const std::string failed = CheckRegister(name, pwd, Field(inpRegisterCheck));
    if (!failed.empty()) {
        CommonTip::Show(LocalizedUtil::t(failed));
        return;
    }
    UI::WaitTip::Show();
    engine::Ref<PalloPassUI> self(this);
    PalloPassLogin::Register(name, pwd, [self](const JObject& data) {
        if (PalloPassUI* ui = self.Get())
            ui->ReqCallback(data);
        else
            UI::WaitTip::Hide();
    });
}

void PalloPassUI::DoFindPassword() {
    if (TVMode())
        ShowFindPassword();
    else
        engine::Device::OpenURL(PalloPassLogin::FindPassword());
}

void PalloPassUI::ReqCallback(const JObject& data) {
    UI::WaitTip::Hide();
    if (data == nullptr) return;  // the account client has shown the failure
    loginData = data;
    if (PalloPassLogin::isBindCard)
        DoClose();
    else
        ShowBindCard();
}

void PalloPassUI::DoBindCard() {
    const std::string name = Field(inpCardName);
    const std::string number = Field(inpCardID);
    const std::string failed = CheckCard(name, number);
    if (!failed.empty()) {
        CommonTip::Show(failed);
        return;
    }
    engine::Ref<PalloPassUI> self(this);
    PalloPassLogin::BindCard(name, number, [self](bool bound) {
        if (!bound) return;  // the account client has shown the failure
        CommonTip::Show("实名注册成功");
        if (PalloPassUI* ui = self.Get()) ui->DoClose();
    });
}

void PalloPassUI::Describe(engine::Reflect<PalloPassUI>& r) {
    r.Base<TesselUI::UIBehaviour>();
    r.Field("goUserAgreement", &PalloPassUI::goUserAgreement)
        .Field("goLogin", &PalloPassUI::goLogin)
        .Field("goRegister", &PalloPassUI::goRegister)
        .Field("goFindPassword", &PalloPassUI::goFindPassword)
        .Field("goBindCard", &PalloPassUI::goBindCard)
        .Field("goFindPasswordButton", &PalloPassUI::goFindPasswordButton)
        .Field("goArgeementTip", &PalloPassUI::goArgeementTip)
        .Field("txtTip", &PalloPassUI::txtTip)
        .Field("imgQRCode", &PalloPassUI::imgQRCode)
        .Field("inpLoginUserName", &PalloPassUI::inpLoginUserName)
        .Field("inpLoginPassword", &PalloPassUI::inpLoginPassword)
        .Field("inpRegisterUserName", &PalloPassUI::inpRegisterUserName)
        .Field("inpRegisterPassword", &PalloPassUI::inpRegisterPassword)
        .Field("inpRegisterCheck", &PalloPassUI::inpRegisterCheck)
        .Field("inpCardName", &PalloPassUI::inpCardName)
        .Field("inpCardID", &PalloPassUI::inpCardID);
    r.Method("DoAgreeUserAgreement", &PalloPassUI::DoAgreeUserAgreement)
        .Method("DoDisagreeUserAgreement", &PalloPassUI::DoDisagreeUserAgreement)
        .Method("DoUserAgreement", &PalloPassUI::DoUserAgreement)
        .Method("DoLogin", &PalloPassUI::DoLogin)
        .Method("DoQuickLogin", &PalloPassUI::DoQuickLogin)
        .Method("DoRegister", &PalloPassUI::DoRegister)
        .Method("DoFindPassword", &PalloPassUI::DoFindPassword)
        .Method("DoBindCard", &PalloPassUI::DoBindCard)
        .Method("ShowLogin", &PalloPassUI::ShowLogin)
        .Method("ShowRegister", &PalloPassUI::ShowRegister)
        .Method("ShowUserAgreement", &PalloPassUI::ShowUserAgreement)
        .Method("ShowFindPassword", &PalloPassUI::ShowFindPassword)
        .Method("DoClose", &PalloPassUI::DoClose);
    TesselUI::UIShowArgs::Declare(r, &PalloPassUI::OnUIShowArgs);
}

}  // namespace GameClient
