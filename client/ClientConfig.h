#pragma once
// What the game knows about its build and the features this installation may show. The build values come
// from the enciphered text asset "ClientConfig"; the feature switches start at their defaults until the
// host and the services send configuration (later).

#include <memory>
#include <string>

#include "framework/json/JToken.h"
#include "game-data/services/IClientHost.h"

namespace GameClient {

class ClientConfig : public IClientConfig {
public:
    // ---- build values ("ClientConfig" asset) ----
    std::string Version;
    int VersionCode = 0;
    bool TVMode = false;
    bool Log = false;
    bool ShowFPS = false;
    // ---- feature switches ----
    bool SupportIAP = false;
    bool SupportFeedback = false;
    bool SupportUserCenter = false;
    bool SupportCDKey = false;
    bool SupportQRCode = false;
    bool SupportShare = true;
    bool SupportLeaderboard = false;
    bool SupportSNS = false;
    bool SupportMoreGame = false;
    bool SupportScan = false;
    std::string TypeName = "test";
    bool CanAutoLogin = false;
    bool SupportPay = false;
    bool SupportQuit = false;
    bool SupportReview = false;
    bool UsePallo = false;
    std::string PalloAppID;
    bool IsKorvanta = false;

    /// In-app purchases are offered.
    bool IsSupportIAP() const override { return SupportIAP; }

    /// A configuration with the build values of the "ClientConfig" asset (defaults when it is missing or
    /// does not decipher to a JSON object).
    static std::unique_ptr<ClientConfig> Load();
    /// Reads the build values from `data`.
    void Set(const Tessel::Data::Json::JObject& data);
    /// {"TVMode", "Log", "ShowFPS"}
    Tessel::Data::Json::JObject ToJson() const;
};

}  // namespace GameClient
