#pragma once
// PalloAdInfo: one house ad as the open-platform service handed it out, with its picture (cached on disk
// under "ADImages/<id>" and the address's hash), the QR code of the address it leads to, and its reward
// claim. A reward is claimed at most once per ad object; the service remembers claims per device. Held by
// shared pointer.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "framework/json/JToken.h"

namespace GameClient {

enum class PalloAdType { Install = 1, View = 2 };

class PalloAdInfo : public Tessel::Data::Json::IToJson, public std::enable_shared_from_this<PalloAdInfo> {
public:
    int ID = 0;
    PalloAdType ADType = PalloAdType::Install;
    std::string ADUrl;
    std::string ImageUrl;
    bool IsRewarded = false;
    std::shared_ptr<engine::Texture2D> ADTexture;
    std::shared_ptr<engine::Texture2D> QRCodeTexture;
    std::string texturePath;

    /// From the reply's ad object: "id", "type", "url", "img", "rewarded" (false when missing).
    explicit PalloAdInfo(const Tessel::Data::Json::JObject& data);

    /// Loads the picture now (the cached file, else a download); nothing once loaded or without an address.
    void LoadADTexture();
    /// The same without blocking; `onDone` (may be absent) runs after the picture was taken, or at once.
    void LoadADTextureAysnc(std::function<void()> onDone);
    /// Takes a finished download: a failed one is logged and leaves the ad without picture.
    void SetPic(const engine::WebRequest::Ptr& download);
    /// The QR code of the ad's address, once the picture is there.
    void MergeQRCode();
    /// Claims the reward; `onDone` gets whether one was granted. A failure is shown as a toast.
    void GetReward(std::function<void(bool)> onDone);

    Tessel::Data::Json::JObject ToJson() const override;
};

}  // namespace GameClient
