#pragma once
// The offer of a new main package from the update service: its version, download address and notice.

#include <cstdint>
#include <string>

#include "framework/json/JToken.h"

namespace Tessel::Update {

class MainPakIndex {
public:
    /// Placeholder of a new record; never opened (replies bring the real address).
    static constexpr const char* kDefaultURL = "http://192.168.31.20:8090/MainDownload/110.apk";

    int32_t Version = 10000;
    std::string URL = kDefaultURL;
    std::string Info = "默认整包更新公告";

    MainPakIndex() = default;
    /// "Version" (missing: `versionCode`), "Info" and "URL" (missing: empty).
    MainPakIndex(int32_t versionCode, const Data::Json::JToken& jobj);
};

}  // namespace Tessel::Update
