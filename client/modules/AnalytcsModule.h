#pragma once
// The analytics module: turns an event's parameters into the two kinds the host accepts (texts and
// numbers; everything else into its text) and reports it through the host function "reportEvent". Its
// start starts the game-centre client with the app's identity and the device id as the account.

#include <string>

#include "client/BaseModule.h"
#include "client/game-centre/ZentraConfig.h"
#include "game-data/events/StatEvent.h"

namespace GameClient {

class AnalytcsModule : public BaseModule {
public:
    /// The app data of the game centre, read from the host and the configuration at each read.
    class ZentraConfig : public GameClient::ZentraConfig {
    public:
        std::string AppID() const override;
        std::string UDID() const override;
        std::string PkgType() const override;
        /// VersionCode + "." + the patch version ("12.-1" without a patch index).
        std::string PkgVersion() const override;
        Tessel::Data::Json::JObject DeviceInfo() const override;
    };

    /// Asks for tracking (answer ignored), starts the game centre, sets the device id as the account, then
    /// calls `cb`.
    void Init(std::function<void()> cb) override;
    /// Reports `id` with `param` (may be null: an empty map is sent). `label` is not used.
    void Event(const std::string& id, const std::string& label, const StatEvent::Params* param);
    void SetAccount(const std::string& id, const std::string& name);
};

}  // namespace GameClient
