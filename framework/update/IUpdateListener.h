#pragma once
// What the update flow reports, step by step, to the one listener the boot menu sets.

#include <string>

namespace Tessel::Update {

class IUpdateListener {
public:
    virtual ~IUpdateListener() = default;

    /// The check passed: no update, and every installed patch is intact.
    virtual void OnPassUpdate() = 0;
    virtual void OnFindMainUpdate(const std::string& info) = 0;
    /// `size`: the sum of the sizes of the patches to fetch.
    virtual void OnFindPatchUpdate(const std::string& info, float size) = 0;
    /// Progress 0 to 1 of the current file; `currentPatch` counts from 1.
    virtual void OnPatchDownloadProgress(const std::string& patchName, float currentProgress,
                                         int currentPatch, int totalPatch) = 0;
    virtual void OnPatchDownloadFail(const std::string& error) = 0;
    virtual void OnPatchDownloadFinish() = 0;
    virtual void OnVerifyStart() = 0;
    virtual void OnVerifyFail() = 0;
    virtual void OnVerifySuccess() = 0;
    virtual void OnError(const std::string& error) = 0;
};

}  // namespace Tessel::Update
