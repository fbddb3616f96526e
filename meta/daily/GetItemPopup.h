#pragma once
// The common reward popup. Show keeps the reward list ({"itemId", "amount"} entries), the doubling offer
// and the close callback and opens the popup through the game data's reward opener; when the popup starts
// it credits every entry through GameData.ChangeItem, so the reward is owned as soon as it shows.
// (The cells, the flights and the doubling video come with the reward popup's own issue.)

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "framework/json/JToken.h"

class GetItemPopup : public engine::Behaviour {
public:
    static inline Tessel::Data::Json::JArray _rewards{nullptr};
    static inline bool _showAd = false;
    static inline std::function<void()> _closeCb;

    int _count = 0;  // entries credited by this popup

    /// Keeps the three and opens the popup without a background. Without an opener to show it, the list is
    /// credited at once (and the close callback run), so no reward is lost.
    static void Show(const Tessel::Data::Json::JArray& re, bool showAd, std::function<void()> closeCb);
    /// Credits every entry of a reward list; unknown kinds are logged and skipped.
    static int Credit(const Tessel::Data::Json::JArray& rewards);

    /// Closes the popup and then calls the close callback.
    void CloseClick();
    /// Makes Show the game data's reward popup (GameServices::ItemPopup()); RegisterMetaTypes calls it.
    static void RegisterService();

    void Start() override;
    static void Describe(engine::Reflect<GetItemPopup>& r);
};
