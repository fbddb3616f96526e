#pragma once
// The VIP popup: what the subscription gives, at a fixed price, with the terms-of-use and privacy pages.
// Its two texts take the Android keys ("..._Android") with the price in their {0}.

#include <string>

#include "engine/core/Reflect.h"
#include "framework/json/JToken.h"
#include "framework/localisation/TextLocalizedHelper.h"

class VIPPopup : public engine::Behaviour {
public:
    static constexpr const char* kPrice = "$2.99";
    /// Client configuration keys of the two pages' addresses (settings of the deployment).
    static constexpr const char* TermsOfUseURL = "TermsOfUseURL";
    static constexpr const char* PribacyPolicyURL = "PribacyPolicyURL";

    engine::Ref<Tessel::Localization::TextLocalizedHelper> btnText, longText;

    /// A subscribed player is told so; nothing else (the game sells no subscription itself).
    void ClickTrialBtn();
    void ClickTermsOfUseBtn();
    void ClickPribacyPolicyBtn();
    void OnPayFinished(const Tessel::Data::Json::JObject& obj) { (void)obj; }
    /// `defaultStr` with every {0} replaced by the price.
    static std::string GetProductPrice(const std::string& defaultStr);

    void Start() override;
    static void Describe(engine::Reflect<VIPPopup>& r);
};
