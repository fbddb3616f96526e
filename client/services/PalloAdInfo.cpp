/*
 * Holds one ad's data and fetches its picture on demand. Both loaders end in SetPic, which decodes
 * the download, makes the QR code and then stores the file. Replies that arrive later reach the ad
 * through a weak pointer, so it must be owned by a shared pointer for the picture or the claim to
 * be recorded.
 */
#include "client/services/PalloAdInfo.h"

#include "client/services/PalloAds.h"
#include "client/services/QRGenerator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/resources/UResources.h"
#include "level-flow/CommonTip.h"

namespace GameClient {

namespace {
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
}  // namespace

PalloAdInfo::PalloAdInfo(const JObject& data) {
    ID = data["id"].OptInt(0);
    // A missing type becomes 0, which matches no enumerator, so code that switches on the type
    // must allow for it.
    ADType = static_cast<PalloAdType>(data["type"].OptInt(0));
    ADUrl = data["url"].OptString();
    ImageUrl = data["img"].OptString();
    IsRewarded = data["rewarded"].OptBool(false);
    // An ad with id 42 uses "ADImages/42" under the persistent data path; the picture's address is
    // passed separately on each load and save.
    texturePath = engine::Application::persistentDataPath() + "/ADImages/" + std::to_string(ID);
}

void PalloAdInfo::LoadADTexture() {
    if (ADTexture || ImageUrl.empty()) return;
    SetPic(UResources::LoadAsset(texturePath, ImageUrl));
}

void PalloAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
    // With nothing to load the callback still runs, before this call returns, so a waiting caller
    // is not left hanging.
    if (ADTexture || ImageUrl.empty()) {
        if (onDone) onDone();
        return;
    }
    // The ad object may be replaced by a later fetch while its picture loads; the load keeps it alive.
    std::weak_ptr<PalloAdInfo> self = weak_from_this();
    UResources::LoadAssetAsync(texturePath, ImageUrl,
                               [self, onDone = std::move(onDone)](const engine::WebRequest::Ptr& download) {
                                   // The weak pointer does not prolong the ad's life: if its last
                                   // owner has let go, the picture is dropped, yet `onDone` still
                                   // runs.
                                   if (std::shared_ptr<PalloAdInfo> info = self.lock())
                                       info->SetPic(download);
                                   if (onDone) onDone();
                               });
}

void PalloAdInfo::SetPic(const engine::WebRequest::Ptr& download) {
    std::string error = download ? download->error() : std::string("no download");
    std::shared_ptr<engine::Texture2D> picture;
    if (error.empty()) {
        picture = engine::Texture2D::Decode(download->downloadHandler().data(), "png", &error);
        // Gives the log a reason when decoding failed without one.
        if (!picture && error.empty()) error = "not a picture";
    }
    if (!picture) {
        engine::Debug::LogError("Download Texture Fail! Error:" + error);
        return;
    }
    ADTexture = picture;
    // Must follow the assignment of ADTexture, since no code is made while the picture is missing.
    MergeQRCode();
    // Stored only after decoding succeeded, so a damaged download does not get into the cache.
    UResources::SaveAsset(texturePath, ImageUrl, *download);
}

void PalloAdInfo::MergeQRCode() {
    if (ADUrl.empty() || !ADTexture) return;
    QRCodeTexture = QRGenerator::EncodeString(ADUrl);
}

void PalloAdInfo::GetReward(std::function<void(bool)> onDone) {
    engine::WebForm form = PalloAds::BaseForm();
    form.emplace_back("adv_id", std::to_string(ID));
    std::weak_ptr<PalloAdInfo> self = weak_from_this();
    PalloAds::RequestAPI(
        form, PalloAds::kRewardPath,
        [self, onDone = std::move(onDone)](bool ok, const JToken& data, const std::string& error) {
            if (!ok) {
                CommonTip::Show(error);
                if (onDone) onDone(false);
                return;
            }
            // An accepted request marks the ad as claimed whatever "reward" says: a reply with
            // "reward" false sets IsRewarded and passes false to `onDone`.
            if (std::shared_ptr<PalloAdInfo> info = self.lock()) info->IsRewarded = true;
            if (onDone) onDone(data["reward"].OptBool(false));
        });
}

// Writes the same keys that the constructor reads, so an ad can be rebuilt from it; the textures
// are left out.
JObject PalloAdInfo::ToJson() const {
    return JObject{{"id", ID},
                   {"type", static_cast<int>(ADType)},
                   {"url", ADUrl},
                   {"img", ImageUrl},
                   {"rewarded", IsRewarded}};
}

}  // namespace GameClient
