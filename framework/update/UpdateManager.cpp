#include "framework/update/UpdateManager.h"

#include <cctype>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "framework/http/HttpManager.h"
#include "framework/resources/ResManager.h"
#include "framework/resources/UResources.h"
#include "framework/security/MD5Util.h"

namespace Tessel::Update {

using Data::Json::JObject;
using Data::Json::JToken;
using engine::Files;

namespace {

bool IsWebAddress(const std::string& url) {
    std::string scheme;
    for (char c : url.substr(0, url.find("://")))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return url.find("://") != std::string::npos && (scheme == "http" || scheme == "https");
}

}  // namespace

// One walk through a patch list.
struct UpdateManager::Walk {
    PatchList list;
    size_t next = 0;
    bool repair = false;  // the list is the repair list of a no-update reply
    std::optional<std::string> baseUrl;
    int32_t replyPatchVersion = 0;
};

// ---- the driver's object
// -------------------------------------------------------------------------------------

UpdateManager* UpdateManager::Ins() {
    if (UpdateManager* m = _ins.Get(); m && !m->IsDestroying()) return m;
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<UpdateManager>();
}

void UpdateManager::Describe(engine::Reflect<UpdateManager>& r) {
    r.Base<engine::Behaviour>();
}

void UpdateManager::Awake() {
    _ins = engine::Ref<UpdateManager>(this);
}

void UpdateManager::OnDestroy() {
    walk_.reset();
    if (_ins.Get() == this) _ins.Reset();
}

std::string UpdateManager::Full_Index_File_Path() {
    return ResManager::FullDownloadDir() + INDEX_FILE_NAME;
}

std::string UpdateManager::PatchUrl(const std::string& base, const std::string& name, int32_t version) {
    std::string out;
    for (size_t i = 0; i < base.size(); ++i) {
        if (base.compare(i, 3, "{0}") == 0) {
            out += engine::WebRequest::EscapeURL(name);
            i += 2;
        } else if (base.compare(i, 3, "{1}") == 0) {
            out += std::to_string(version);
            i += 2;
        } else if (base.compare(i, 2, "{{") == 0 || base.compare(i, 2, "}}") == 0) {
            out += base[i];
            i += 1;
        } else {
            out += base[i];
        }
    }
    return out;
}

IUpdateListener* UpdateManager::Listener() const {
    if (!listener_) return nullptr;
    // Ask the registry by id only: the listener itself may already be freed, so it must not be touched.
    if (listenerIsObject_ && engine::ObjectRegistry::Resolve(listenerObject_) == nullptr)
        return nullptr;  // its object was destroyed
    return listener_;
}

// ---- the local index
// -----------------------------------------------------------------------------------------

void UpdateManager::Init(int32_t versionCode) {
    VersionCode = versionCode;
    ResManager* res = ResManager::Ins();
    if (std::optional<DownloadedFileInfo> file = res->ReqFile(INDEX_FILE_NAME)) {
        std::string why = "cannot read the file";
        std::optional<std::string> text = Files::ReadAllText(file->fullPath);
        std::optional<PatchIndex> index =
            text ? PatchIndex::FromFileText(versionCode, *text, &why) : std::nullopt;
        if (index && index->Version == VersionCode) {
            _patchIndexLocal = std::move(index);
            return;
        }
        // A damaged index is treated as one of another version: start clean rather than fail at every start.
        if (!index)
            engine::Debug::LogError("UpdateManager: the patch index is damaged (" + why +
                                    "); patches are removed");
        for (auto& [name, info] : res->DownloadedFiles)
            if (engine::FileResult r = Files::Delete(info.fullPath); !r)
                engine::Debug::LogError("UpdateManager: cannot delete " + info.fullPath + ": " + r.error);
        res->ReadDownloadDir();
    }
    _patchIndexLocal = PatchIndex();
}

// ---- the check
// -----------------------------------------------------------------------------------------------

void UpdateManager::CheckUpdate(const std::string& url, const JObject& customData,
                                IUpdateListener* listener) {
    CheckUpdateUrl = url;
    CustomData = customData;
    listener_ = listener;
    auto* object = dynamic_cast<engine::Object*>(listener);
    listenerIsObject_ = object != nullptr;
    listenerObject_ = object ? object->GetInstanceID() : engine::ObjectId{};
    CheckUpdate();
}

void UpdateManager::CheckUpdate() {
    Init(VersionCode);
    JObject request;
    request.Add("version", VersionCode);
    request.Add("patchVersion", _patchIndexLocal->PatchVersion);
    if (CustomData != nullptr && CustomData.IsObject())
        for (const std::string& name : CustomData.Keys()) request.Add(name, CustomData[name].Copy());
    Http::HttpManager::Post(
        CheckUpdateUrl, {{"P", request.ToString()}},
        [self = engine::Ref<UpdateManager>(this)](const std::optional<std::string>& error,
                                                  const engine::WebRequest::Ptr& www) {
            if (UpdateManager* m = self.Get()) m->OnCheckReply(error, www);
        },
        {}, 0);
}

void UpdateManager::OnCheckReply(const std::optional<std::string>& error,
                                 const engine::WebRequest::Ptr& www) {
    if (error) {
        if (IUpdateListener* l = Listener()) l->OnError(*error);
        return;
    }
    JToken root;
    try {
        root = JToken::Parse(www->downloadHandler().text());
    } catch (const std::exception&) {
        root = nullptr;
    }
    if (root == nullptr || !root.IsObject()) {
        if (IUpdateListener* l = Listener()) l->OnError("The update reply is not a JSON object");
        return;
    }
    if (JToken e = root["E"]; e.IsString()) {
        if (IUpdateListener* l = Listener()) l->OnError(e.AsString());
        return;
    }
    JObject p = root["P"].OptObject();
    const int type = p["Type"].OptInt(0);
    _updateType = static_cast<UpdateType>(type);
    switch (type) {
        case static_cast<int>(UpdateType::Patch):
            _patchIndexNew = PatchIndex(VersionCode, p);
            if (IUpdateListener* l = Listener())
                l->OnFindPatchUpdate(_patchIndexNew->PatchInfo.value_or(""), _patchIndexNew->TotalPatchSize);
            break;
        case static_cast<int>(UpdateType::MainPak):
            _mainPakIndexFromServer = MainPakIndex(VersionCode, p);
            if (IUpdateListener* l = Listener()) l->OnFindMainUpdate(_mainPakIndexFromServer->Info);
            break;
        case static_cast<int>(UpdateType::NoUpdate): {
            _patchIndexNew = PatchIndex(VersionCode, p);
            if (IUpdateListener* l = Listener()) l->OnVerifyStart();
            const bool intact = VerifyPatches();
            if (IUpdateListener* l = Listener()) {
                if (intact) {
                    l->OnVerifySuccess();
                    l->OnPassUpdate();
                } else {
                    l->OnVerifyFail();
                }
            }
            break;
        }
        default:
            break;
    }
}

bool UpdateManager::VerifyPatches() {
    if (!_patchIndexLocal) return true;
    PatchList broken = _patchIndexLocal->VerifyPatches();
    if (broken.empty()) return true;
    if (repairWalks_ > 0) {
        // One repair a run: a file that stays broken must not send the game round the loop for ever.
        engine::Debug::LogWarning("UpdateManager: " + std::to_string(broken.size()) +
                                  " patch files are still damaged after a repair; the next run tries again");
        return false;
    }
    if (!_patchIndexNew) _patchIndexNew = PatchIndex(VersionCode, JObject());
    _patchIndexNew->SetNewPatches(std::move(broken));
    if (IUpdateListener* l = Listener())
        l->OnFindPatchUpdate(_patchIndexNew->PatchInfo.value_or(""), _patchIndexNew->TotalPatchSize);
    return false;
}

// ---- the download walk
// ---------------------------------------------------------------------------------------

void UpdateManager::GotoPatchUpdate() {
    if (!_patchIndexNew || !_patchIndexLocal) return;
    if (walk_) {
        engine::Debug::LogWarning("UpdateManager: a patch download is already running");
        return;
    }
    auto walk = std::make_shared<Walk>();
    walk->repair = _updateType == UpdateType::NoUpdate;
    walk->list = walk->repair ? _patchIndexNew->Patches
                              : PatchIndex::FilterUpdatePatch(*_patchIndexLocal, *_patchIndexNew);
    walk->baseUrl = _patchIndexNew->PatchBaseURL;
    walk->replyPatchVersion = _patchIndexNew->PatchVersion;
    if (walk->repair) ++repairWalks_;
    walk_ = walk;
    NextEntry();
}

void UpdateManager::Installed() {
    _patchIndexLocal->WriteToFile();
    ResManager::Ins()->ReadDownloadDir();
}

void UpdateManager::NextEntry() {
    const std::shared_ptr<Walk> walk = walk_;
    const int total = static_cast<int>(walk->list.size());
    while (walk->next < walk->list.size()) {
        // Plain copies: the callbacks below keep them (structured bindings cannot be captured everywhere).
        const std::string name = walk->list[walk->next].first;
        const Patch patch = walk->list[walk->next].second;
        const int current = static_cast<int>(++walk->next);
        if (!Patch::IsPlainFileName(name)) {
            FailWalk("Refused patch name \"" + name + "\": not a plain file name");
            return;
        }
        const std::string target = ResManager::FullDownloadDir() + name;
        if (patch.NeedDelete()) {
            if (engine::FileResult r = Files::Delete(target); !r) {
                FailWalk("Cannot delete " + name + ": " + r.error);
                return;
            }
            if (IUpdateListener* l = Listener()) l->OnPatchDownloadProgress(name, 1, current, total);
            if (walk_ != walk) return;  // the listener ended the walk
            _patchIndexLocal->UpdatePatch(name, patch);
            Installed();
            continue;
        }
        if (!walk->baseUrl || walk->baseUrl->empty()) {
            FailWalk("No download address for patch " + name);
            return;
        }
        const std::string url = PatchUrl(*walk->baseUrl, name, patch.Version);
        if (!IsWebAddress(url)) {
            FailWalk("Refused download address for patch " + name + ": only http and https are fetched");
            return;
        }
        auto answered = std::make_shared<bool>(false);
        engine::Ref<UpdateManager> self(this);
        Http::HttpManager::Get(
            url,
            [self, walk, answered, name, patch, target](const std::optional<std::string>& error,
                                                        const engine::WebRequest::Ptr& www) {
                *answered = true;
                UpdateManager* m = self.Get();
                if (!m || m->walk_ != walk) return;
                if (error) {
                    m->FailWalk(*error);
                    return;
                }
                const std::vector<uint8_t>& body = www->downloadHandler().data();
                // Only a file that is what the reply promised replaces the installed one.
                const std::string digest = Security::MD5Util::GetMD5(std::span<const uint8_t>(body));
                if (!Security::MD5Util::EqualIgnoreCase(digest, patch.MD5)) {
                    m->FailWalk("MD5 mismatch for patch " + name + ": expected " + patch.MD5 + ", got " +
                                digest);
                    return;
                }
                Files::CreateDirectories(ResManager::FullDownloadDir());
                if (engine::FileResult r = Files::WriteFileAtomic(target, body); !r) {
                    m->FailWalk("Cannot write patch " + name + ": " + r.error);
                    return;
                }
                m->_patchIndexLocal->UpdatePatch(name, patch);
                m->Installed();
                m->NextEntry();
            },
            [self, walk, answered, name, current, total](float progress) {
                // The queue reports once more after the response; by then the walk has moved on.
                UpdateManager* m = self.Get();
                if (*answered || !m || m->walk_ != walk) return;
                if (IUpdateListener* l = m->Listener())
                    l->OnPatchDownloadProgress(name, progress, current, total);
            },
            0);
        return;
    }
    FinishWalk();
}

void UpdateManager::FailWalk(const std::string& error) {
    walk_.reset();
    if (IUpdateListener* l = Listener()) l->OnPatchDownloadFail(error);
}

void UpdateManager::FinishWalk() {
    const std::shared_ptr<Walk> walk = std::move(walk_);
    _patchIndexLocal->Version = VersionCode;
    // A repair restores files; it does not move the content version (its reply may not even carry one).
    if (!walk->repair) _patchIndexLocal->PatchVersion = walk->replyPatchVersion;
    Installed();
    if (IUpdateListener* l = Listener()) l->OnPatchDownloadFinish();
    CheckUpdate();
}

// ---- the main package
// ----------------------------------------------------------------------------------------

void UpdateManager::GoToMainUpdate() {
    if (!_mainPakIndexFromServer) return;
    const std::string& url = _mainPakIndexFromServer->URL;
    if (!engine::Device::IsOpenableUrl(url)) {
        engine::Debug::LogError("UpdateManager: the main package address is not an http(s) address: " + url);
        return;
    }
    engine::Device::OpenURL(url);
}

}  // namespace Tessel::Update
