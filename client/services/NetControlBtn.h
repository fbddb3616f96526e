#pragma once
// A button shown only while a feature switch of the client configuration is on (feedback, redeem codes,
// social networks); it follows the switch whenever the configuration changes.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace GameClient {

class Client;

enum class NetBtnType { Feedback = 0, CDKey = 1, SNS = 2 };

class NetControlBtn : public engine::Behaviour {
public:
    NetBtnType btnType = NetBtnType::Feedback;

    /// Shows the object while its switch is on, hides it otherwise.
    void OnConfigChange();
    /// The switch of `type` in the live host's configuration; false for any other value or without a host.
    static bool GetConfigByType(NetBtnType type);

    /// When first active: follows the switch now and on every configuration change.
    void Start() override;
    /// Stops following, when the host it follows still exists.
    void OnDestroy() override;
    static void Describe(engine::Reflect<NetControlBtn>& r);

private:
    engine::Ref<Client> host_;
    int token_ = 0;
};

}  // namespace GameClient

namespace engine {
template <>
struct EnumNames<GameClient::NetBtnType> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "Feedback"}, {1, "CDKey"}, {2, "SNS"}};
    }
};
}  // namespace engine
