#pragma once
// The common reward popup: credits a reward list (each {"itemId", "amount"}) through GameData.ChangeItem
// when it opens. The default credits nothing and opens nothing.

#include <functional>

#include "framework/json/JToken.h"

class IGetItemPopup {
public:
    virtual ~IGetItemPopup() = default;
    /// Keeps the list, the doubling offer and the close callback (may be empty) and opens the popup.
    virtual void Show(const Tessel::Data::Json::JArray& re, bool showAd, std::function<void()> closeCb) {
        (void)re;
        (void)showAd;
        (void)closeCb;
    }
};
