/*
 * Fills the fields from sources that arrive at different times. Load() deciphers the asset and
 * hands the result to Set(), which takes the build values and subscribes to the game centre. Later
 * each layer update passes through UpdateLayer(), which merges, re-reads the switches through
 * operator[] and then calls the listeners, so they see the new values. Update() leaves the build
 * values alone, so no layer can change them.
 */
#include "client/ClientConfig.h"

#include "client/game-centre/ZentraCenter.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/resources/UResources.h"
#include "framework/security/CryptoException.h"
#include "framework/security/DESUtil.h"
#include "game-data/data/Defines.h"

namespace GameClient {

ClientConfig::~ClientConfig() {
    // The subscribed callback holds a bare `this`, so it must end before the object does. Token 0
    // means there is nothing to end.
    if (serverSubscription_) ZentraCenter::UnsubscribeConfigInited(serverSubscription_);
}

std::unique_ptr<ClientConfig> ClientConfig::Load() {
    auto config = std::make_unique<ClientConfig>();
    JObject data;
    // With a missing asset or a failed decryption `data` stays as default-constructed and Set()
    // still runs, so the server layer is subscribed either way.
    if (auto text = UResources::Load<engine::TextAsset>("ClientConfig")) {
        try {
            data = JObject::OptParse(Tessel::Security::DESUtil::DefaultDecrypt(text->text));
        } catch (const Tessel::Security::CryptoException& e) {
            engine::Debug::LogError(std::string("ClientConfig: ") + e.what());
        }
    }
    config->Set(data);
    return config;
}

void ClientConfig::Set(const JObject& data) {
    Version = data["Version"].OptString();
    VersionCode = data["VersionCode"].OptInt(0);
    TVMode = data["TVMode"].OptBool(false) || CommandLineTVMode;
    Log = data["Log"].OptBool(false);
    ShowFPS = data["ShowFPS"].OptBool(false);
    if (!serverSubscription_)
        serverSubscription_ = ZentraCenter::SubscribeConfigInited(
            [this](const JObject& config) { UpdateServerConfig(config); });
}

ClientConfig::JObject ClientConfig::ToJson() const {
    return JObject{{"TVMode", TVMode}, {"Log", Log}, {"ShowFPS", ShowFPS}};
}

ClientConfig::JToken ClientConfig::operator[](const std::string& name) const {
    // Presence decides, not the value: a `SupportPay` of false in the third layer wins over true
    // in the server layer.
    if (JToken third = ThirdConfig[name]; third.IsValid()) return third;
    if (JToken server = ServerConfig[name]; server.IsValid()) return server;
    return NativeConfig[name];
}

void ClientConfig::UpdateNativeConfig(const JObject& config) {
    UpdateLayer(NativeConfig, config);
}

void ClientConfig::UpdateServerConfig(const JObject& config) {
    UpdateLayer(ServerConfig, config);
}

void ClientConfig::UpdateThirdConfig(const JObject& config) {
    UpdateLayer(ThirdConfig, config);
}

void ClientConfig::UpdateLayer(JObject& layer, const JObject& config) {
    if (config != nullptr) {
        layer.Merge(config);
        Update();
    }
    // A snapshot: a listener may leave while it is told.
    auto listeners = onChange_;
    // A listener removed during this round is therefore still called in it, and one added is first
    // called in the next.
    for (auto& [token, listener] : listeners) listener();
}

void ClientConfig::Update() {
    const ClientConfig& self = *this;
    // The current field is the fallback, so a key absent from all three layers keeps its last
    // value: SupportShare starts true and stays true until a layer says false. ShareURL and
    // AdHideTime differ: without a key they go back to the constant and to a null array on each
    // run.
    TypeName = self["TypeName"].OptString(TypeName);
    for (auto [key, field] : {std::pair{"CanAutoLogin", &CanAutoLogin},
                              {"SupportPay", &SupportPay},
                              {"SupportQuit", &SupportQuit},
                              {"SupportReview", &SupportReview},
                              {"UsePallo", &UsePallo}})
        *field = self[key].OptBool(*field);
    PalloAppID = self["PalloAppID"].OptString(PalloAppID);
    for (auto [key, field] : {std::pair{"IsKorvanta", &IsKorvanta},
                              {"SupportIAP", &SupportIAP},
                              {"SupportFeedback", &SupportFeedback},
                              {"SupportUserCenter", &SupportUserCenter},
                              {"SupportCDKey", &SupportCDKey},
                              {"SupportQRCode", &SupportQRCode},
                              {"SupportShare", &SupportShare},
                              {"SupportLeaderboard", &SupportLeaderboard},
                              {"SupportSNS", &SupportSNS},
                              {"SupportMoreGame", &SupportMoreGame},
                              {"SupportScan", &SupportScan}})
        *field = self[key].OptBool(*field);
    CheckUpdateURL = ZentraCenter::CheckUpdateURL();
    FeedbackURL = ZentraCenter::FeedBackURL();
    ShareURL = self["share_url"].OptString(Defines::ZENTRA_SHARE_URL);
    JToken hide = self["AdHideTime"];
    AdHideTime = hide.IsArray() ? hide.AsArray() : JArray(nullptr);
}

int ClientConfig::AddOnChange(std::function<void()> listener) {
    // Tokens count up from 1 and are not reused, so removing a token twice does nothing the second
    // time.
    onChange_.emplace_back(++nextToken_, std::move(listener));
    return nextToken_;
}

void ClientConfig::RemoveOnChange(int token) {
    for (auto it = onChange_.begin(); it != onChange_.end(); ++it)
        if (it->first == token) {
            onChange_.erase(it);
            return;
        }
}

}  // namespace GameClient
