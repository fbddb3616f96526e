/*
 * Runs the update flow from offer to restart: MakePatch builds the file to offer, RunUpdate starts
 * a check and steps frames until the listener has seen an end, and RestartGame clears the world
 * and loads a scene. The listener's list of calls is what decides when a run is over, so the order
 * of the records matters. RunUpdate doesn't clear that list; records add up when a listener is
 * used again.
 */
#include "tests/support/PatchScenario.h"

#include <cstdio>

#include "engine/assets/BundleWriter.h"
#include "engine/core/GameObject.h"
#include "framework/http/HttpManager.h"
#include "framework/resources/ResManager.h"
#include "framework/update/UpdateManager.h"
#include "tests/support/RealTimeWait.h"

namespace testsupport {

namespace {
// Drops trailing zeros, so 12.0 reads "12" and 0.5 reads "0.5"; from a million up it turns to
// exponents, as in "1.23457e+06".
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
}  // namespace

std::vector<std::string> RecordingUpdateListener::Named(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

bool RecordingUpdateListener::Ended() const {
    if (calls.empty()) return false;
    const std::string& last = calls.back();
    bool end = false;
    // Only the latest record counts, compared by prefix because some carry arguments. A finished
    // download or a good verify is no end, as another check is still to come.
    for (const char* name :
         {"OnPassUpdate", "OnError", "OnPatchDownloadFail", "OnVerifyFail", "OnFindMainUpdate"})
        end = end || last.rfind(name, 0) == 0;
    // A repair reports its verify failure while its download (and the check after it) still run.
    return end && !Tessel::Update::UpdateManager::Ins()->isDownloading() &&
           Tessel::Http::HttpManager::ins()->requests().empty();
}

void RecordingUpdateListener::Record(const std::string& text) {
    calls.push_back(text);
    // Runs after the push, so the callback finds its own record already in `calls`.
    if (onCall) onCall(text);
}

void RecordingUpdateListener::OnPassUpdate() {
    Record("OnPassUpdate");
}
void RecordingUpdateListener::OnFindMainUpdate(const std::string& info) {
    Record("OnFindMainUpdate(" + info + ")");
}
void RecordingUpdateListener::OnFindPatchUpdate(const std::string& info, float size) {
    Record("OnFindPatchUpdate(" + info + ", " + Num(size) + ")");
    // Recorded first, so reports made from within this call land after the offer. With
    // downloadOnFind off, an offer is no end, and RunUpdate waits out its time unless something
    // else moves the flow on.
    if (downloadOnFind) Tessel::Update::UpdateManager::Ins()->GotoPatchUpdate();
}
void RecordingUpdateListener::OnPatchDownloadProgress(const std::string& patchName, float currentProgress,
                                                      int currentPatch, int totalPatch) {
    Record("OnPatchDownloadProgress(" + patchName + ", " + Num(currentProgress) + ", " +
           std::to_string(currentPatch) + ", " + std::to_string(totalPatch) + ")");
}
void RecordingUpdateListener::OnPatchDownloadFail(const std::string& error) {
    Record("OnPatchDownloadFail(" + error + ")");
}
void RecordingUpdateListener::OnPatchDownloadFinish() {
    Record("OnPatchDownloadFinish");
}
void RecordingUpdateListener::OnVerifyStart() {
    Record("OnVerifyStart");
}
void RecordingUpdateListener::OnVerifyFail() {
    Record("OnVerifyFail");
}
void RecordingUpdateListener::OnVerifySuccess() {
    Record("OnVerifySuccess");
}
void RecordingUpdateListener::OnError(const std::string& error) {
    Record("OnError(" + error + ")");
}

OfferedPatch MakePatch(const PatchedResource& resource) {
    engine::BundleWriter w;
    w.Add(resource.storedFileName, std::vector<uint8_t>(resource.content.begin(), resource.content.end()));
    std::vector<uint8_t> bytes = w.Build();
    OfferedPatch patch;
    // The digest and size stay unset, so the reply lists those of the built bundle.
    patch.name = ResManager::DownloadedFileName(resource.resourcePath);
    patch.version = resource.version;
    patch.body.assign(bytes.begin(), bytes.end());
    return patch;
}

bool RunUpdate(engine::testing::Harness& harness, LoopbackUpdateServer& server,
               RecordingUpdateListener& listener, int versionCode, double realSeconds) {
    auto* updates = Tessel::Update::UpdateManager::Ins();
    updates->Init(versionCode);
    // The listener is handed over by address and must outlive the run. A true result means only
    // that the flow ended, errors included; the listener's calls tell how.
    updates->CheckUpdate(server.CheckUrl(), Tessel::Data::Json::JObject(), &listener);
    return RunUntilReal(
        harness, [&] { return listener.Ended(); }, realSeconds);
}

void RestartGame(engine::testing::Harness& harness, const std::string& scene) {
    engine::World& world = harness.world();
    std::vector<engine::GameObject*> roots = world.Roots();
    for (engine::GameObject* root : roots) engine::Destroy(root);
    // Gives the destroys a frame to take effect before the new scene loads.
    harness.Step();
    // A scene the test has registered itself keeps its content; the empty one only fills a gap.
    if (!world.CanLoadScene(scene)) world.RegisterScene(scene, [] {});
    harness.LoadScene(scene);
}

}  // namespace testsupport
