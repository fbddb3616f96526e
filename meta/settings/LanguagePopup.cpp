/*
 * Lets the player pick a language and stores the pick for the next start. Start takes the running
 * language as the selection, LangClick replaces it, and both move the tick through SetLanguage.
 * OkClick compares the selection with the running language and either shows a tip or asks for a
 * restart. `_currentLang` holds the selection, not the language in use.
 */
#include "meta/settings/LanguagePopup.h"

#include "engine/core/Application.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "level-flow/CommonPopup.h"
#include "level-flow/CommonTip.h"

using Tessel::Localization::LanguageEnum;

void LanguagePopup::Start() {
    _currentLang = Tessel::Localization::Localization::Language();
    SetLanguage(_currentLang);
}

void LanguagePopup::LangClick(const std::string& lang) {
    _currentLang = Tessel::Localization::ParseLanguage(lang).value_or(LanguageEnum::unkonwn);
    SetLanguage(_currentLang);
}

void LanguagePopup::SetLanguage(LanguageEnum lang) {
    // Must return before the choice below, whose last branch would otherwise tick English for any
    // other language.
    if (lang != LanguageEnum::zh && lang != LanguageEnum::zht && lang != LanguageEnum::en) return;
    LangItem* shown = lang == LanguageEnum::zh    ? chinese1.Get()
                      : lang == LanguageEnum::zht ? chinese.Get()
                                                  : english.Get();
    for (LangItem* item : {chinese1.Get(), chinese.Get(), english.Get()}) {
        if (!item) continue;
        if (item == shown)
            item->ShowTick();
        else
            item->HideTick();
    }
}

void LanguagePopup::OkClick() {
    using Tessel::Localization::LocalizedUtil;
    if (_currentLang == Tessel::Localization::Localization::Language()) {
        CommonTip::Show(LocalizedUtil::t("Language_Other_Choose"));
        return;
    }
    // Captured by value, so the confirmation stores what was selected when OK was clicked and does
    // not need the popup to be alive.
    const std::string chosen = Tessel::Localization::LanguageName(_currentLang);
    CommonPopup::Show(LocalizedUtil::t("Language_RestartGame"), [chosen] {
        // Stored first, since quitting ends the run.
        Tessel::Security::PlayerPrefsAES::SetString(kLangKey, chosen);
        engine::Application::Quit();
    });
}

void LanguagePopup::Describe(engine::Reflect<LanguagePopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("english", &LanguagePopup::english)
        .Field("chinese", &LanguagePopup::chinese)
        .Field("chinese1", &LanguagePopup::chinese1)
        .Field("_currentLang", &LanguagePopup::_currentLang);
    r.Method("LangClick", &LanguagePopup::LangClick).Method("OkClick", &LanguagePopup::OkClick);
}
