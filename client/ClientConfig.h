#pragma once
// What the game knows about its build and the features this installation may show. The build values come
// from the enciphered text asset "ClientConfig"; everything else from three JSON layers that arrive at run
// time: the host's answer to "init" (native), the game centre's server configuration (server) and what the
// host pushes later with "Config.Update" (third). A key is read from the third layer when it holds a value
// there, else from the server layer, else from the native one. Every layer update re-reads the switches
// and tells the OnChange listeners.
//
// The configuration subscribes its server layer to the game centre when Set runs and leaves when it is
// destroyed (with its host). Main thread only: the host's pushes are handed to the main thread first.
//
// Sections: build values, switches, layers, change listeners.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/json/JToken.h"
#include "game-data/services/IClientHost.h"

namespace GameClient {

class ClientConfig : public IClientConfig {
public:
    using JObject = Tessel::Data::Json::JObject;
    using JToken = Tessel::Data::Json::JToken;
    using JArray = Tessel::Data::Json::JArray;

    ClientConfig() = default;
    ~ClientConfig() override;
    ClientConfig(const ClientConfig&) = delete;
    ClientConfig& operator=(const ClientConfig&) = delete;

    // ---- build values ("ClientConfig" asset) ----
    std::string Version;
    int VersionCode = 0;
    bool TVMode = false;
    /// TV mode asked for on the command line (--tv): on whatever the asset says.
    static inline bool CommandLineTVMode = false;
    bool Log = false;
    bool ShowFPS = false;
    // ---- switches (re-read from the layers) ----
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
    std::optional<std::string> CheckUpdateURL;
    std::optional<std::string> FeedbackURL;
    std::optional<std::string> ShareURL;
    std::string TypeName = "test";
    bool CanAutoLogin = false;
    bool SupportPay = false;
    bool SupportQuit = false;
    bool SupportReview = false;
    bool UsePallo = false;
    std::string PalloAppID;
    bool IsKorvanta = false;
    JArray AdHideTime{nullptr};
    // ---- layers ----
    JObject NativeConfig;
    JObject ServerConfig;
    JObject ThirdConfig;

    /// In-app purchases are offered.
    bool IsSupportIAP() const override { return SupportIAP; }

    /// A configuration with the build values of the "ClientConfig" asset (defaults when it is missing or
    /// does not decipher to a JSON object).
    static std::unique_ptr<ClientConfig> Load();
    /// Reads the build values from `data` and subscribes the server layer to the game centre.
    void Set(const JObject& data);
    /// {"TVMode", "Log", "ShowFPS"}
    JObject ToJson() const;

    /// The node of `name` in the third layer when it holds a value there, else the server layer's when it
    /// holds one, else the native layer's (perhaps absent).
    JToken operator[](const std::string& name) const;

    /// Deep-merge `config` (when present) into that layer and re-read; then tell the listeners (also when
    /// `config` is absent).
    void UpdateNativeConfig(const JObject& config);
    void UpdateServerConfig(const JObject& config);
    void UpdateThirdConfig(const JObject& config);
    /// Re-reads the switches from the layers.
    void Update();

    // ---- change listeners ----
    /// Returns a token for RemoveOnChange.
    int AddOnChange(std::function<void()> listener);
    void RemoveOnChange(int token);

private:
    void UpdateLayer(JObject& layer, const JObject& config);
    std::vector<std::pair<int, std::function<void()>>> onChange_;
    int nextToken_ = 0;
    int serverSubscription_ = 0;
};

}  // namespace GameClient
