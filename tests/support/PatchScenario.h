#pragma once
// Helpers for tests of the update flow: a listener that records every report (and, like the boot menu,
// starts the download as soon as it hears of patches), patch files made from resources, a whole update run
// against the loopback update service, and the game's restart (every object destroyed, "Splash" loaded).
//
//   testsupport::LoopbackUpdateServer server;  server.Start();
//   server.Script({CheckReply::Patches(100, 2, "notice", {testsupport::MakePatch({"UIPrefabText",
//   "UIPrefabText.json", text})}),
//                  CheckReply::NoUpdate()});
//   testsupport::RecordingUpdateListener listener;
//   ASSERT_TRUE(testsupport::RunUpdate(harness, server, listener, 100));
//   testsupport::RestartGame(harness);     // then UResources::Load gives the patched text

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "framework/update/IUpdateListener.h"
#include "tests/support/LoopbackUpdateServer.h"

namespace testsupport {

/// Records the reports as text ("OnFindPatchUpdate(notice, 12)", "OnPatchDownloadProgress(a, 1, 1, 3)").
class RecordingUpdateListener : public Tessel::Update::IUpdateListener {
public:
    bool downloadOnFind = true;  // call GotoPatchUpdate from OnFindPatchUpdate, as the boot menu does
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;  // runs after each record

    /// The calls whose text starts with `prefix`.
    std::vector<std::string> Named(const std::string& prefix) const;
    bool Has(const std::string& prefix) const { return !Named(prefix).empty(); }
    /// True once the flow came to rest on an end: a pass, an error, a failed download, a main package, or a
    /// failed verify with no download or check left running.
    bool Ended() const;

    void OnPassUpdate() override;
    void OnFindMainUpdate(const std::string& info) override;
    void OnFindPatchUpdate(const std::string& info, float size) override;
    void OnPatchDownloadProgress(const std::string& patchName, float currentProgress, int currentPatch,
                                 int totalPatch) override;
    void OnPatchDownloadFail(const std::string& error) override;
    void OnPatchDownloadFinish() override;
    void OnVerifyStart() override;
    void OnVerifyFail() override;
    void OnVerifySuccess() override;
    void OnError(const std::string& error) override;

private:
    void Record(const std::string& text);
};

/// A resource replaced by a patch: its path, the file the bundle stores for it (with its extension, as in
/// the resources: "Texts/hello.txt") and that file's content.
struct PatchedResource {
    std::string resourcePath;
    std::string storedFileName;
    std::string content;
    int version = 1;
};

/// The patch of a resource: a bundle under the resource's downloaded-file name.
OfferedPatch MakePatch(const PatchedResource& resource);

/// Init(versionCode) and one check against `server`, then frames until the listener saw an end (the check
/// after a download included). False when nothing ended within `realSeconds`.
bool RunUpdate(engine::testing::Harness& harness, LoopbackUpdateServer& server,
               RecordingUpdateListener& listener, int versionCode, double realSeconds = 20);

/// The game's restart: every object goes (persistent ones too), then `scene` is loaded afresh (an empty
/// one is registered when the world has none of that name).
void RestartGame(engine::testing::Harness& harness, const std::string& scene = "Splash");

}  // namespace testsupport
