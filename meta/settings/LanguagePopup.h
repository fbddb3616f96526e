#pragma once
// The language popup: English (`english`), traditional Chinese (`chinese`) and simplified Chinese
// (`chinese1`). A choice moves the tick; OK with the running language toasts "Language_Other_Choose",
// with another asks to restart, then stores the choice under "lang" and quits. The boot applies it at the
// next start; the running game keeps its language.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "framework/localisation/LanguageEnum.h"
#include "meta/settings/LangItem.h"

class LanguagePopup : public engine::Behaviour {
public:
    static constexpr const char* kLangKey = "lang";

    engine::Ref<LangItem> english, chinese, chinese1;
    Tessel::Localization::LanguageEnum _currentLang = Tessel::Localization::LanguageEnum::unkonwn;

    /// "zh", "zht" or "en" (exact case); any other text is `unkonwn`.
    void LangClick(const std::string& lang);
    /// The tick of `lang`'s entry shows, the two others hide; another language changes no tick.
    void SetLanguage(Tessel::Localization::LanguageEnum lang);
    void OkClick();

    void Start() override;
    static void Describe(engine::Reflect<LanguagePopup>& r);
};
