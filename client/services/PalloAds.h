#pragma once
// PalloAds: the house ads of the open-platform service (TV mode only), on the account host of
// "services.json". Holds the current ad, replaced by each successful fetch and kept on a failed one. Replies
// are {"code": 1 on success, "data", "msg"}; fetches and claims end after 20 s like the account posts, so a
// stalled service cannot keep the busy overlay up. Held by shared pointer (the ads module's). Main thread
// only; fetches are not serialised.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/modules/AdShowTime.h"
#include "client/services/PalloAdInfo.h"
#include "engine/net/WebRequest.h"
#include "framework/json/JToken.h"

namespace GameClient {

class PalloAds : public std::enable_shared_from_this<PalloAds> {
public:
    using OnAd =
        std::function<void(bool ok, const std::shared_ptr<PalloAdInfo>& ad, const std::string& error)>;
    using OnReply =
        std::function<void(bool ok, const Tessel::Data::Json::JToken& data, const std::string& error)>;

    static constexpr const char* kAdPath = "/api/Adv/get_adv";
    static constexpr const char* kRewardPath = "/api/Adv/get_adv_reward";
    static constexpr const char* kEmptyReply = "返回值为空";

    /// The current ad; null until the first successful fetch.
    std::shared_ptr<PalloAdInfo> AdInfo;
    /// The hide window of the last IsShow query.
    std::unique_ptr<AdShowTime> ShowTime;

    /// The first fetch.
    void Init() { GetAd(nullptr); }
    /// Fetches the current ad; `onDone` may be absent.
    void GetAd(OnAd onDone);
    /// False inside the configuration's "AdHideTime" window; true without one.
    bool IsShow();

    /// Posts `form` to `path` on the account host; `onDone` (may be absent) gets success, "data" and the
    /// error text.
    static void RequestAPI(const engine::WebForm& form, const std::string& path, OnReply onDone);
    /// The reply step of RequestAPI: the web error or the reply text to `onDone` (may be absent).
    static void ReadReply(const std::optional<std::string>& error, const std::string& text,
                          const OnReply& onDone);
    /// The common form fields: "app_id" and "udid".
    static engine::WebForm BaseForm();
};

}  // namespace GameClient
