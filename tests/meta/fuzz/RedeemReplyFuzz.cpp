// The game centre's reply to a redeem code is outside input: any text (rewards, {"E": ...}, garbage) ends the
// popup's request, shows a toast or credits what it can, never anything worse; no owned amount goes below 0
// and the popup takes the next press.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "client/game-centre/ZentraCenter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "meta/daily/CDKPopup.h"
#include "tests/meta/fuzz/FuzzGame.h"
#include "tests/support/FixedZentraConfig.h"

namespace {

// A redeem-code popup holding a code, with a game centre that answers through the fuzz input.
struct Booted : metafuzz::FuzzGame {
    Booted() {
        GameClient::ZentraCenter::BASE_URL = "http://127.0.0.1:9";
        GameClient::ZentraCenter::AppConfig = std::make_shared<testsupport::FixedZentraConfig>();
        popup = engine::GameObject::Create("CDKPopup")->AddComponent<CDKPopup>();
        field = engine::GameObject::Create("inputField")->AddComponent<engine::InputField>();
        popup->inputField = engine::Ref<engine::InputField>(field);
        field->SetText("AB12");
        h.Step();
    }
    CDKPopup* popup = nullptr;
    engine::InputField* field = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Booted booted;
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameClient::ZentraCenter::SetTransport(
        [text](const std::string&, const std::string&, GameClient::ZentraCenter::Answer answer) {
            answer(std::nullopt, text);
        });
    booted.popup->EnterCDKBtnClick();
    booted.h.Step(2);
    if (booted.popup->requesting()) __builtin_trap();  // every reply ends the request
    metafuzz::FuzzGame::CheckAmounts();
    return 0;
}
