/*
 * Holds the current language and derives the resource prefix from it. SystemLang only works out a
 * language and returns it; nothing changes until that value is passed to Init, after which
 * ConvertAssetPath builds its results from it.
 */
#include "framework/localisation/Localization.h"

#include <string_view>

#include "engine/core/Log.h"
#include "framework/resources/UResources.h"

namespace Tessel::Localization {

using engine::Debug;

namespace {

// Returns a view into s, so the caller's buffer must outlive the result. For " zh\r\n" b is 1 and
// e is 2, which gives the two characters "zh".
std::string_view Trim(std::string_view s) {
    // White space of the file, and a byte-order mark an editor may have put in front.
    if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
    constexpr std::string_view ws = " \t\r\n\v\f";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

}  // namespace

void Localization::Init(LanguageEnum lang) {
    Debug::Log(std::string("设置语言:") + LanguageName(lang));
    LanguageEnum old = _language;
    // Stored before the event is raised, so a listener that calls Language() or ConvertAssetPath
    // already gets the new language.
    _language = lang;
    OnLanguageChanged().Invoke(old, lang);
}

Localization::LanguageChange& Localization::OnLanguageChanged() {
    static LanguageChange event;
    return event;
}

const std::map<LanguageEnum, std::string>& Localization::LanguagePath() {
    static const std::map<LanguageEnum, std::string> paths = [] {
        std::map<LanguageEnum, std::string> m;
        for (LanguageEnum language : AllLanguages()) m[language] = std::string(LanguageName(language)) + "/";
        // Replaces the "unkonwn/" the loop just made, so paths stay unprefixed while no language
        // is known.
        m[LanguageEnum::unkonwn] = "";
        return m;
    }();
    return paths;
}

const std::string& Localization::CurrentPath() {
    // Static because a reference is returned; it serves a _language value that is not in the map.
    static const std::string none;
    auto it = LanguagePath().find(_language);
    return it == LanguagePath().end() ? none : it->second;
}

std::string Localization::ConvertAssetPath(const std::string& path) {
    return CurrentPath() + path;
}

LanguageEnum Localization::FromSystemLanguage(engine::SystemLanguage language) {
    using S = engine::SystemLanguage;
    switch (language) {
        case S::Chinese:
        case S::ChineseSimplified:
            return LanguageEnum::zh;
        case S::ChineseTraditional:
            return LanguageEnum::zht;
        case S::English:
            return LanguageEnum::en;
        case S::French:
            return LanguageEnum::fr;
        case S::Vietnamese:
            return LanguageEnum::vi;
        default:
            return LanguageEnum::unkonwn;
    }
}

LanguageEnum Localization::SystemLang() {
    // Read through UResources directly, since the language folder cannot be known yet.
    auto request = UResources::LoadStreamingAsset("language.txt");
    if (request && request->error().empty()) {
        std::string text(Trim(request->downloadHandler().text()));
        // The match is case-sensitive: "zh" is taken, while "ZH" falls through to the device
        // language. A file that says "unkonwn" does parse and is returned without asking the
        // device.
        if (auto language = ParseLanguage(text)) {
            Debug::Log("使用StreamingAsset中的语言:" + text + " => " + LanguageName(*language));
            return *language;
        }
        // A file that names no language is a packaging mistake; the device language still gives a start.
        Debug::LogWarning("StreamingAsset中的语言无法识别:" + text);
    }
    engine::SystemLanguage device = engine::Device::systemLanguage();
    LanguageEnum language = FromSystemLanguage(device);
    Debug::Log(std::string("没有找到StreamingAsset中的语言,使用系统语言:") +
               engine::Device::LanguageName(device) + " => " + LanguageName(language));
    return language;
}

}  // namespace Tessel::Localization
