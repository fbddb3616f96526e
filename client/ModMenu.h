#pragma once
// ModMenu: the boot menu, on a persistent object of the splash scene. When it is first active it chooses
// the language (the stored "lang", else the device's, narrowed to zh, zht or en), loads the two boot string
// tables, sets the font hook of traditional Chinese, creates the client host, readies the update manager
// with the build's version code and starts the client modules; once they are ready it runs the update
// check, at most once in 10800 s after a check that passed (also when the game resumes), and sets up the UI
// service locator (Services). As the update listener it downloads a patch it is told of and restarts the
// game when the check after the download passes; a download that fails gives the start button back.
//
// It is the root page stack of the client (UIMod<ModMenu>): the client's own dialogs are laid over the
// running game on it. One boot menu per run: a later one (the splash loaded again without a restart)
// destroys its own object.
//
// Sections: fields, the boot, the gated check, the update listener, lifecycle.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "framework/localisation/LanguageEnum.h"
#include "framework/update/IUpdateListener.h"
#include "ui/page-stack/UIMod.h"

namespace GameClient {

class ModMenu : public TesselUI::UIMod<ModMenu>, public Tessel::Update::IUpdateListener {
public:
    /// Stored key of the chosen language (encrypted preference, a LanguageEnum member name).
    static constexpr const char* kLanguageKey = "lang";
    /// Seconds from a passed check to the next check.
    static constexpr int64_t kCheckInterval = 10800;
    /// Fonts whose paths hold this get the built-in font under traditional Chinese.
    static constexpr const char* kLatinOnlyFont = "MontserratAlternates";
    static constexpr const char* kBuiltinFont = "Arial.ttf";

    // ---- fields ----
    /// Unix seconds of the last check of this run that passed; 0 until one passes.
    static inline int64_t passUpdateTime = 0;
    /// 0 no patch; 1 a patch was found and is downloading; 2 the check after it passed: restart due.
    int hasPatch = 0;
    /// The start button, hidden while a patch downloads (optional).
    engine::Ref<engine::GameObject> startBtn;
    /// Shown instead of the start button while a patch downloads (optional).
    engine::Ref<engine::GameObject> updateLabel;
    /// Shows the version (optional).
    engine::Ref<engine::Text> versionLabel;

    // ---- the boot ----
    /// The language to boot in: the stored one when it names a language, else the device's (zh and zht
    /// stay, every other language gives en).
    static Tessel::Localization::LanguageEnum ChooseLanguage();
    /// Sets TextFontReassign::onFontReq for zht, clears it for every other language.
    static void SetFontHook(Tessel::Localization::LanguageEnum language);

    // ---- the gated check ----
    /// Checks for updates unless 10800 s or fewer passed since the last passed check. Without a
    /// game-centre address the check is unavailable (logged once) and the game plays offline.
    void CheckUpdateIfNeed();
    /// After a patch, restarts the game through the client host.
    void RestartIfUpdate();
    /// "ver:" + the build's version + "." + the patch version (-1 without a patch index).
    void SetVersionLabel();

    // ---- the update listener ----
    void OnPassUpdate() override;
    void OnFindMainUpdate(const std::string& info) override;
    void OnFindPatchUpdate(const std::string& info, float size) override;
    void OnPatchDownloadProgress(const std::string& patchName, float currentProgress, int currentPatch,
                                 int totalPatch) override;
    /// Logs the failure and shows the start button again; the game plays on without a restart.
    void OnPatchDownloadFail(const std::string& error) override;
    void OnPatchDownloadFinish() override;
    void OnVerifyStart() override;
    void OnVerifyFail() override;
    void OnVerifySuccess() override;
    void OnError(const std::string& error) override;

    // ---- lifecycle ----
    /// Registers the menu as the run's (a second one destroys its own object) and keeps it across scenes.
    void Awake() override;
    /// The boot, the first time the menu is active.
    void OnEnable() override;
    /// Resuming after a passed check runs the gated check.
    void OnApplicationPause(bool paused) override;
    /// The run's boot menu empties the string tables.
    void OnDestroy() override;

    static void Describe(engine::Reflect<ModMenu>& r);

private:
    void Boot();
    void ShowStartButton(bool shown);

    bool booted_ = false;
};

}  // namespace GameClient
