// Reward lists come from the configuration and from server replies (redeem codes, mails): any text, read as
// a list, is credited or skipped entry by entry, never anything worse, and no owned amount goes below 0. The
// popup's own steps (cells, collect, close) run over the same list.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/json/JArray.h"
#include "meta/daily/GetItemPopup.h"
#include "tests/meta/fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static metafuzz::FuzzGame booted;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto list = Tessel::Data::Json::JArray::OptParse(text);
    GetItemPopup::Credit(list);
    // The popup over the same list: no cells, no opener; collect closes it.
    GetItemPopup::_rewards = list;
    GetItemPopup::_showAd = false;
    GetItemPopup::_closeCb = nullptr;
    engine::GameObject* popup = engine::GameObject::Create("GetItemPopup");
    popup->AddComponent<GetItemPopup>();
    booted.h.Step();
    if (auto* shown = popup->GetComponent<GetItemPopup>()) shown->GetClick();
    booted.h.Step();
    metafuzz::FuzzGame::CheckAmounts();
    return 0;
}
