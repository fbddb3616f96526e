#pragma once
// UpdateManager: keeps the local patch index, asks the update service whether the installed build and its
// patches are current, verifies the installed patch files, downloads patches one at a time into the
// download folder (where they take precedence over the built-in resources) and offers a new main package
// in the browser. Every step is reported to one IUpdateListener.
//
// Check request: a form POST of one field "P" = compact JSON {"version", "patchVersion", ...custom data}.
// Reply: {"E": text} or {"P": {"Type": 0 no update | 1 main package | 2 patches, "Version", "PatchVersion",
// "Info", "URL", "Patches"}}.
//
// A downloaded patch is installed only when its MD5 matches the reply's, through an atomic replace; names
// from a reply must be plain file names. The driver lives on its own persistent object
// "UpdateManager(AUTO)", made by the first Ins(). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/net/WebRequest.h"
#include "framework/json/JToken.h"
#include "framework/update/IUpdateListener.h"
#include "framework/update/MainPakIndex.h"
#include "framework/update/PatchIndex.h"

namespace Tessel::Update {

enum class UpdateType { NoUpdate = 0, MainPak = 1, Patch = 2 };

class UpdateManager : public engine::Behaviour {
public:
    static constexpr const char* INDEX_FILE_NAME = ".patchIndex";
    static constexpr const char* kObjectName = "UpdateManager(AUTO)";

    /// The driver; made on first use on a persistent object when none is registered.
    static UpdateManager* Ins();
    /// ResManager::FullDownloadDir() + ".patchIndex".
    static std::string Full_Index_File_Path();
    /// `base` with "{0}" the percent-encoded name and "{1}" the version ("{{" and "}}" are braces).
    static std::string PatchUrl(const std::string& base, const std::string& name, int32_t version);

    int32_t VersionCode = 0;
    std::string CheckUpdateUrl;
    Data::Json::JObject CustomData = nullptr;

    /// The local index's PatchVersion; -1 before Init.
    int32_t PatchVersionCode() const { return _patchIndexLocal ? _patchIndexLocal->PatchVersion : -1; }

    /// Reads the local index. An index of another version code, or a damaged one, removes every downloaded
    /// file and starts a new index.
    void Init(int32_t versionCode);
    /// Stores the three (the listener is not owned: a listener that is a scene component is let go when it
    /// is destroyed) and runs a check.
    void CheckUpdate(const std::string& url, const Data::Json::JObject& customData,
                     IUpdateListener* listener);
    /// One check with the stored values.
    void CheckUpdate();
    /// Downloads the patches of the last reply (or repairs the damaged ones), one at a time.
    void GotoPatchUpdate();
    /// Opens the main package's address in the browser (http and https only).
    void GoToMainUpdate();
    /// True when every installed patch is intact; else offers the repair (once a run) and gives false.
    bool VerifyPatches();

    const std::optional<PatchIndex>& patchIndexLocal() const { return _patchIndexLocal; }
    const std::optional<PatchIndex>& patchIndexNew() const { return _patchIndexNew; }
    UpdateType updateType() const { return _updateType; }
    bool isDownloading() const { return walk_ != nullptr; }

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<UpdateManager>& r);

private:
    struct Walk;

    IUpdateListener* Listener() const;
    void OnCheckReply(const std::optional<std::string>& error, const engine::WebRequest::Ptr& www);
    void NextEntry();
    void FailWalk(const std::string& error);
    void FinishWalk();
    void Installed();

    std::optional<PatchIndex> _patchIndexLocal;
    std::optional<PatchIndex> _patchIndexNew;
    std::optional<MainPakIndex> _mainPakIndexFromServer;
    UpdateType _updateType = UpdateType::NoUpdate;

    IUpdateListener* listener_ = nullptr;
    engine::ObjectId listenerObject_;  // when the listener is a scene object
    bool listenerIsObject_ = false;

    std::shared_ptr<Walk> walk_;
    int repairWalks_ = 0;

    static inline engine::Ref<UpdateManager> _ins;
};

}  // namespace Tessel::Update
