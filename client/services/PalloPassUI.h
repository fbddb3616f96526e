#pragma once
// PalloPassUI: the account dialog ("UI/PalloPass" over the boot menu's stack). Five panels, one shown at a
// time: user agreement, login, registration, password help and identity-card binding. It checks the input,
// calls PalloPassLogin and tells its opener the login data once: on its own end (DoClose) or, when the page
// is closed any other way, absent from OnUIClose.
//
// Panels: agreement -> login (accept) or app end (decline); login <-> registration; login -> password help
// (TV mode) -> login; a login, visitor login or registration -> binding (no card bound) or end; binding ->
// end.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/json/JToken.h"
#include "ui/page-stack/UIBehaviour.h"

namespace GameClient {

class PalloPassUI : public TesselUI::UIBehaviour {
public:
    using JObject = Tessel::Data::Json::JObject;
    using OnLoginFn = std::function<void(const JObject&)>;
    static constexpr const char* kTemplate = "UI/PalloPass";

    // ---- parts of the template ----
    engine::Ref<engine::GameObject> goUserAgreement, goLogin, goRegister, goFindPassword, goBindCard;
    engine::Ref<engine::GameObject> goFindPasswordButton, goArgeementTip;
    engine::Ref<engine::Text> txtTip;
    engine::Ref<engine::RawImage> imgQRCode;
    engine::Ref<engine::InputField> inpLoginUserName, inpLoginPassword;
    engine::Ref<engine::InputField> inpRegisterUserName, inpRegisterPassword, inpRegisterCheck;
    engine::Ref<engine::InputField> inpCardName, inpCardID;

    // ---- state ----
    /// Told the result at most once per opening.
    OnLoginFn OnLogin;
    /// The login data of the last successful request in this dialog; absent until one.
    JObject loginData{nullptr};
    std::string username, password;
    bool isShowBindCard = false;

    /// Lays the dialog over the boot menu's stack; nothing without a boot menu.
    static void Show(const std::string& appID, OnLoginFn onLogin, bool showBindCard);

    // ---- the checks, in the dialog's order (pure, for the controls and their tests) ----
    /// The localisation key of the first registration check that fails; empty when all pass.
    static std::string CheckRegister(const std::string& name, const std::string& pwd,
                                     const std::string& check);
    /// The toast of the first binding check that fails; empty when all pass.
    static std::string CheckCard(const std::string& name, const std::string& number);
    static bool IsCardName(const std::string& name);
    static bool IsCardNumber(const std::string& number);

    // ---- controls ----
    void DoAgreeUserAgreement();
    void DoDisagreeUserAgreement();
    void DoUserAgreement();
    void DoLogin();
    void DoQuickLogin();
    void DoRegister();
    void DoFindPassword();
    void DoBindCard();
    void ShowUserAgreement();
    void ShowLogin();
    void ShowRegister();
    void ShowFindPassword();
    void ShowBindCard();
    /// The reply of a login, visitor login or registration.
    void ReqCallback(const JObject& data);
    /// Ends the dialog with its result.
    void DoClose();

    void OnUIClose() override;
    static void Describe(engine::Reflect<PalloPassUI>& r);

private:
    void OnUIShowArgs(std::string appID, OnLoginFn onLogin, bool showBindCard);
    void SetData();
    void ShowOnly(const engine::Ref<engine::GameObject>& panel);
    static std::string Field(const engine::Ref<engine::InputField>& input);
    static void Fill(const engine::Ref<engine::InputField>& input, const std::string& value);
    static bool TypeNameAllows();
};

}  // namespace GameClient
