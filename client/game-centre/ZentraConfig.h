#pragma once
// The app data the game centre needs; the analytics module gives it (computed at each read).

#include <string>

#include "framework/json/JToken.h"

namespace GameClient {

class ZentraConfig {
public:
    virtual ~ZentraConfig() = default;
    virtual std::string AppID() const = 0;
    virtual std::string UDID() const = 0;
    virtual std::string PkgType() const = 0;
    virtual std::string PkgVersion() const = 0;
    virtual Tessel::Data::Json::JObject DeviceInfo() const = 0;
};

}  // namespace GameClient
