#pragma once
// The starter pack's popup, in two variants on the same component: the purchase variant sells the pack as
// the ninth product of the shop order; the video variant (with `timesTip`) gives it after five rewarded
// videos, counted across restarts by the game data ("StartPackNum"). Either way the pack is obtained once:
// "hadAlreadyPayStarterpack" is stored, the map button hides and the popup closes.

#include <memory>

#include "client/modules/IAPModule.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "framework/json/JToken.h"

class StarterpackPopup : public engine::Behaviour {
public:
    /// Videos that earn the pack.
    static constexpr int kVideos = 5;
    /// Position of the pack in the shop order.
    static constexpr size_t kProductIndex = 8;

    int singleBreakerCount = 2, rowBreakerCount = 2, columnBreakerCount = 2, rainbowCount = 2;
    int playCoinCount = 100;
    std::shared_ptr<GameClient::IAPProduct> product;
    engine::Ref<engine::Text> timesTip;  // the video variant's counter

    /// Buys the pack; without the product (a short table) the purchase fails.
    void ClickStartPackBtn();
    /// One rewarded video towards the pack.
    void GoClick();
    /// Takes the pack's product from the shop order.
    void OnGoodActive();
    /// A pay result for "product_gift_new" credits its configured goods; nothing in the game calls it.
    void OnPayFinished(const Tessel::Data::Json::JObject& obj);

    void Start() override;
    static void Describe(engine::Reflect<StarterpackPopup>& r);

private:
    void ShowTimes();
    /// Stores the pack as obtained, hides the map button and closes the popup.
    void Obtain();
};
