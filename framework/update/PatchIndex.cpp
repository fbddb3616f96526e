#include "framework/update/PatchIndex.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "framework/resources/UResources.h"
#include "framework/security/DESUtil.h"
#include "framework/security/MD5Util.h"
#include "framework/update/UpdateManager.h"

namespace Tessel::Update {

using Data::Json::JObject;
using Data::Json::JToken;

PatchIndex::PatchIndex(int32_t versionCode, const JToken& jobj) {
    Version = versionCode;
    PatchBaseURL.reset();
    PatchInfo.reset();
    if (jobj.IsObject()) {
        Version = jobj["Version"].OptInt(versionCode);
        PatchVersion = jobj["PatchVersion"].OptInt(0);
        PatchInfo = jobj["Info"].GetString();
        PatchBaseURL = jobj["URL"].GetString();
        Patches = Patch::CreateDicFromJObj(jobj["Patches"]);
    }
    CalcTotalSize();
}

PatchList PatchIndex::FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) {
    PatchList out;
    for (auto& [name, patch] : server.Patches) {
        const Patch* mine = local.Patches.Find(name);
        if (!mine || patch.NeedDelete() || mine->Version < patch.Version) out.Set(name, patch);
    }
    return out;
}

void PatchIndex::SetNewPatches(PatchList newPatch) {
    Patches = std::move(newPatch);
    CalcTotalSize();
}

void PatchIndex::UpdatePatch(const std::string& name, const Patch& patch) {
    Patches.Set(name, patch);
}

PatchList PatchIndex::VerifyPatches() const {
    PatchList broken;
    for (auto& [name, patch] : Patches) {
        std::optional<DownloadedFileInfo> file = UResources::ReqFile(name);
        if (patch.NeedDelete()) {
            if (file) broken.Set(name, patch);
            continue;
        }
        if (!file) {
            broken.Set(name, patch);
            continue;
        }
        std::string digest;
        try {
            digest = Security::MD5Util::GetMD5ForFile(file->fullPath);
        } catch (const std::exception&) {
            digest.clear();  // unreadable counts as damaged
        }
        if (digest.empty() || !Security::MD5Util::EqualIgnoreCase(digest, patch.MD5)) broken.Set(name, patch);
    }
    return broken;
}

void PatchIndex::CalcTotalSize() {
    TotalPatchSize = 0;
    for (auto& [name, patch] : Patches)
        if (!patch.NeedDelete()) TotalPatchSize += patch.Size;
}

JObject PatchIndex::ToFileJObject() const {
    JObject out;
    out.Add("Version", Version);
    out.Add("PatchVersion", PatchVersion);
    out.Add("PatchBaseURL", JToken(PatchBaseURL));
    out.Add("Patches", Patch::DicToJObj(Patches));
    return out;
}

std::string PatchIndex::ToFileText() const {
    return Security::DESUtil::DefaultEncrypt(ToFileJObject().ToString());
}

std::optional<PatchIndex> PatchIndex::FromFileText(int32_t versionCode, std::string_view text,
                                                   std::string* why) {
    try {
        std::string json = Security::DESUtil::DefaultDecrypt(text);
        JToken root = JToken::Parse(json);
        if (root == nullptr || !root.IsObject()) {
            if (why) *why = "not a JSON object";
            return std::nullopt;
        }
        return PatchIndex(versionCode, root);
    } catch (const std::exception& e) {
        if (why) *why = e.what();
        return std::nullopt;
    }
}

bool PatchIndex::WriteToFile() const {
    return WriteToFile(UpdateManager::Full_Index_File_Path());
}

bool PatchIndex::WriteToFile(const std::string& path) const {
    std::string text;
    try {
        text = ToFileText();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("PatchIndex: cannot encipher the index: ") + e.what());
        return false;
    }
    if (engine::FileResult r = engine::Files::WriteFileAtomic(path, text); !r) {
        engine::Debug::LogError("PatchIndex: cannot write " + path + ": " + r.error);
        return false;
    }
    return true;
}

}  // namespace Tessel::Update
