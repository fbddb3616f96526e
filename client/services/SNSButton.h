#pragma once
// A social-network connect button. Once the network was connected (stored encrypted under "SNS_" + the
// network's name) its icon is grey and takes no clicks, in this and every later run; a click asks the host to
// connect and a failure shows "Connect Failed!".

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"

namespace GameClient {

enum class SNSType { Facebook = 0, Google = 1 };

class SNSButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    SNSType type = SNSType::Facebook;
    engine::Ref<engine::Image> _icon;

    /// The member name of a network ("Facebook", "Google").
    static std::string TypeName(SNSType type);
    /// "SNS_" + the network's name.
    std::string StateKey() const;
    /// Grey and deaf to clicks while `state` (connected), the default look and clickable otherwise.
    void SetIconState(bool state);

    /// When first active: takes its own image and shows the stored state.
    void Start() override;
    void OnPointerClick(engine::PointerEventData& data) override;
    static void Describe(engine::Reflect<SNSButton>& r);
};

}  // namespace GameClient

namespace engine {
template <>
struct EnumNames<GameClient::SNSType> {
    static std::vector<std::pair<long long, std::string>> Get() { return {{0, "Facebook"}, {1, "Google"}}; }
};
}  // namespace engine
