/*
 * Boots the client once and then drives patching through callbacks. OnEnable() calls Boot(), whose
 * start callback runs CheckUpdateIfNeed(); the update manager is given this object as its listener
 * and answers through the On... methods. hasPatch carries the state between those answers: 0
 * becomes 1 when a patch is found and 2 when a check passes after that, and RestartIfUpdate() then
 * hands over to the client host. passUpdateTime is static, so it outlives the menu that a restart
 * destroys.
 */
#include "client/ModMenu.h"

#include "client/Client.h"
#include "client/game-centre/ZentraCenter.h"
#include "client/services/ServiceAddresses.h"
#include "client/services/Services.h"
#include "engine/assets/Font.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/json/JToken.h"
#include "framework/localisation/CompositeFormat.h"
#include "framework/localisation/LResources.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "framework/localisation/TextFontReassign.h"
#include "framework/security/PlayerPrefsAES.h"
#include "framework/update/UpdateManager.h"
#include "game-data/data/Defines.h"
#include "level-flow/LString.h"

namespace GameClient {

using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;
using Tessel::Update::UpdateManager;

// ---- the boot -----------------------------------------------------------------------------------------

LanguageEnum ModMenu::ChooseLanguage() {
    // A stored language is returned as it is; only the device's language is narrowed, so a French
    // device with nothing stored boots in English.
    std::string stored = Tessel::Security::PlayerPrefsAES::GetString(kLanguageKey, "");
    if (auto language = Tessel::Localization::ParseLanguage(stored, true);
        language && *language != LanguageEnum::unkonwn)
        return *language;
    LanguageEnum device = Localization::SystemLang();
    return device == LanguageEnum::zh || device == LanguageEnum::zht ? device : LanguageEnum::en;
}

void ModMenu::SetFontHook(LanguageEnum language) {
    using Tessel::Localization::TextFontReassign;
    // The hook is shared by the whole program, so any language but zht has to clear what an
    // earlier call may have set.
    if (language != LanguageEnum::zht) {
        TextFontReassign::onFontReq = nullptr;
        return;
    }
    TextFontReassign::onFontReq = [](const std::string& fontPath) -> std::shared_ptr<engine::Font> {
        if (fontPath.find(kLatinOnlyFont) != std::string::npos) {
            // The engine's built-in font: the default family, which carries the Chinese glyphs' fallback.
            auto builtin = std::make_shared<engine::Font>();
            builtin->name = kBuiltinFont;
            return builtin;
        }
        return Tessel::Localization::LResources::Load<engine::Font>(fontPath);
    };
}

// The order matters: the language is set before the string tables load and before the font hook
// reads it, and the host must exist before its configuration can give the version code. The update
// manager is initialised before client->Init(), whose callback starts the check.
void ModMenu::Boot() {
    booted_ = true;
    Localization::Init(ChooseLanguage());
    LString::Load_UIPrefabText();
    LString::Load_ClientScriptText();
    SetFontHook(Localization::Language());

    Client* client = Client::Create();
    UpdateManager::Ins()->Init(client->Config().VersionCode);
    // The callback can run after this menu is gone, so it holds a Ref instead of `this`; the
    // services are loaded in either case.
    engine::Ref<ModMenu> self(this);
    client->Init([self] {
        if (ModMenu* menu = self.Get()) menu->CheckUpdateIfNeed();
        Services::LoadServices();
    });
    // Normally before the modules are ready: the bridge waits for the host's answer.
    if (versionLabel.Get()) SetVersionLabel();
}

void ModMenu::SetVersionLabel() {
    engine::Text* label = versionLabel.Get();
    Client* client = Client::Ins();
    if (!label || !client) return;
    // With Version "1.2.0" and no patch index (-1) the label reads "ver:1.2.0.-1".
    label->text =
        "ver:" + client->Config().Version + "." + std::to_string(UpdateManager::Ins()->PatchVersionCode());
}

// ---- the gated check ----------------------------------------------------------------------------------

void ModMenu::CheckUpdateIfNeed() {
    const int64_t now = engine::Time::UnixSeconds();
    // After a pass at 1000000, a call at 1010800 still returns (the difference is exactly 10800)
    // and one at 1010801 checks. Before the first pass the time is 0, so the gate is open.
    if (now - passUpdateTime <= kCheckInterval) return;
    Client* client = Client::Ins();
    if (!client || !ServiceAddresses::IsAvailable(ServiceAddresses::Service::GameCentre)) return;
    const std::string url = ZentraCenter::CheckUpdateURL();
    Tessel::Data::Json::JObject custom{{"appId", Defines::ZENTRA_CENTER_APPID},
                                       {"pkgType", client->Native().GetPkgType()},
                                       {"udid", client->Native().GetDeviceID()}};
    UpdateManager::Ins()->CheckUpdate(url, custom, this);
}

void ModMenu::RestartIfUpdate() {
    if (hasPatch != 2) return;
    // Cleared first, so that another pass before the objects are destroyed at the end of the frame
    // does not ask for a second restart.
    hasPatch = 0;
    if (Client* client = Client::Ins()) client->RestartGame();
}

// ---- the update listener ------------------------------------------------------------------------------

void ModMenu::OnPassUpdate() {
    // The time is stored before the restart, so the new boot menu finds a recent pass and skips
    // its check. A pass with hasPatch 0 only stores the time.
    passUpdateTime = engine::Time::UnixSeconds();
    if (hasPatch == 1) hasPatch = 2;
    RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(const std::string&) {
    UpdateManager::Ins()->GoToMainUpdate();
}

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
    auto line = Tessel::Localization::CompositeFormat::Format("Find patch: {0}, {1}", {info, size});
    engine::Debug::Log(line.ok ? line.text : "Find patch: " + info);
    hasPatch = 1;
    UpdateManager::Ins()->GotoPatchUpdate();
    ShowStartButton(false);
}

void ModMenu::OnPatchDownloadProgress(const std::string&, float, int, int) {
    engine::Debug::Log("Updating...");
}

void ModMenu::OnPatchDownloadFail(const std::string& error) {
    // The player must not be left on the splash without its start button: the game plays with the files it
    // has (those already fetched are installed), and the next check offers the rest again. No restart is
    // owed for a download that did not finish.
    engine::Debug::LogWarning("Patch download failed: " + error + "; playing with the files at hand");
    hasPatch = 0;
    ShowStartButton(true);
}

void ModMenu::OnPatchDownloadFinish() {
    engine::Debug::Log("Update Finished");
    ShowStartButton(true);
}

void ModMenu::OnVerifyStart() {}
void ModMenu::OnVerifyFail() {}
void ModMenu::OnVerifySuccess() {}

void ModMenu::OnError(const std::string& error) {
    engine::Debug::LogError("热更新出错: " + error);
}

void ModMenu::ShowStartButton(bool shown) {
    // Without a start button the update label is left untouched as well.
    engine::GameObject* button = startBtn.Get();
    if (!button) return;
    button->SetActive(shown);
    if (engine::GameObject* label = updateLabel.Get()) label->SetActive(!shown);
}

// ---- lifecycle ----------------------------------------------------------------------------------------

void ModMenu::Awake() {
    if (ModMenu* other = Ins(); other && other != this) {
        // The run already booted: this copy must not make a second host, nor take the registration.
        booted_ = true;
        engine::Destroy(gameObject());
        return;
    }
    UIMod<ModMenu>::Awake();
    engine::DontDestroyOnLoad(gameObject());
}

void ModMenu::OnEnable() {
    UIMod<ModMenu>::OnEnable();
    if (!booted_) Boot();
}

void ModMenu::OnApplicationPause(bool paused) {
    // Resuming does not start a check until one has passed in this run.
    if (!paused && passUpdateTime != 0 && Ins() == this) CheckUpdateIfNeed();
}

void ModMenu::OnDestroy() {
    // A surplus copy leaves here, so its end does not empty the string tables the registered menu
    // still uses.
    if (Ins() != this) return;
    UIMod<ModMenu>::OnDestroy();
    Tessel::Localization::LocalizedDict::Ins().UnLoad();
}

void ModMenu::Describe(engine::Reflect<ModMenu>& r) {
    r.Base<TesselUI::UIMod<>>();
    r.Field("hasPatch", &ModMenu::hasPatch)
        .Field("startBtn", &ModMenu::startBtn)
        .Field("updateLabel", &ModMenu::updateLabel)
        .Field("versionLabel", &ModMenu::versionLabel);
    r.Method("CheckUpdateIfNeed", &ModMenu::CheckUpdateIfNeed);
}

}  // namespace GameClient
