#pragma once
// App data for the game centre that a test, a fuzz target or a child game sets itself.

#include <string>

#include "client/game-centre/ZentraConfig.h"

namespace testsupport {

class FixedZentraConfig : public GameClient::ZentraConfig {
public:
    std::string appId = "app-1", udid = "dev-1", pkgType = "desktop", pkgVersion = "3.0";
    std::string AppID() const override { return appId; }
    std::string UDID() const override { return udid; }
    std::string PkgType() const override { return pkgType; }
    std::string PkgVersion() const override { return pkgVersion; }
    Tessel::Data::Json::JObject DeviceInfo() const override { return Tessel::Data::Json::JObject{{"os", "test"}}; }
};

}  // namespace testsupport
