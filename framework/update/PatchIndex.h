#pragma once
// A patch index: the patch files of one state of the game's content. The installed state lives enciphered
// in the download folder as ".patchIndex" (Base64 of DES-CBC of compact JSON {"Version", "PatchVersion",
// "PatchBaseURL", "Patches"}, default DES key); another is read from each reply of the update service.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/json/JToken.h"
#include "framework/update/Patch.h"

namespace Tessel::Update {

class PatchIndex {
public:
    /// Placeholders of a new index; never used for a download (replies bring the real address).
    static constexpr const char* kDefaultPatchBaseURL = "http://192.168.31.20:8090/PatchDownload/{0}-{1}";
    static constexpr const char* kDefaultPatchInfo = "默认补丁包更新公告";

    int32_t Version = -1;      // the app version code the index belongs to; -1 in a new index
    int32_t PatchVersion = 0;  // the content version
    std::optional<std::string> PatchBaseURL = std::string(kDefaultPatchBaseURL);  // "{0}" name, "{1}" version
    std::optional<std::string> PatchInfo = std::string(kDefaultPatchInfo);
    PatchList Patches;
    float TotalPatchSize = 0;  // sum of Size over the entries that are not deletions

    /// A new index.
    PatchIndex() = default;
    /// Read from a reply's "P" object or an index file's JSON; `versionCode` stands in for a missing
    /// "Version". Anything but an object reads as an empty index of that version.
    PatchIndex(int32_t versionCode, const Data::Json::JToken& jobj);

    /// The entries of `server` to fetch or delete: those `local` lacks, deletions, and newer versions.
    static PatchList FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server);
    void SetNewPatches(PatchList newPatch);
    /// Sets the entry of `name`, adding it at the end when new.
    void UpdatePatch(const std::string& name, const Patch& patch);
    /// The entries whose downloaded file needs work: missing or with another MD5 (any letter case), or a
    /// deletion whose file is still there. In index order.
    PatchList VerifyPatches() const;
    void CalcTotalSize();

    /// The index file's JSON object.
    Data::Json::JObject ToFileJObject() const;
    /// The index file's whole text.
    std::string ToFileText() const;
    /// Reads an index file's text; none (with the reason in `why`) when it does not decipher or parse to an
    /// object.
    static std::optional<PatchIndex> FromFileText(int32_t versionCode, std::string_view text,
                                                  std::string* why = nullptr);
    /// Replaces the index file (UpdateManager::Full_Index_File_Path()) in one atomic write. False after one
    /// error line when it cannot be written.
    bool WriteToFile() const;
    bool WriteToFile(const std::string& path) const;
};

}  // namespace Tessel::Update
