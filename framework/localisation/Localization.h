#pragma once
// The current language and its resource folder. The boot sets it once, before any table is loaded and any
// screen asks for a text; a language chosen later takes effect at the next start.

#include <map>
#include <memory>  // engine/core/Event.h needs it and does not include it
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/Device.h"
#include "framework/localisation/LanguageEnum.h"

namespace Tessel::Localization {

class Localization {
public:
    /// Listeners get (old, newer).
    using LanguageChange = engine::Event<LanguageEnum, LanguageEnum>;

    /// The current language; unkonwn until Init.
    static LanguageEnum Language() { return _language; }
    /// Sets the language: logs "设置语言:" + its name, stores it and calls OnLanguageChanged, also when
    /// the value did not change.
    static void Init(LanguageEnum lang);
    static LanguageChange& OnLanguageChanged();

    /// Folder prefix per language: the member's name and "/", the empty text for unkonwn.
    static const std::map<LanguageEnum, std::string>& LanguagePath();
    /// The current language's folder prefix.
    static const std::string& CurrentPath();
    /// `path` under the current language's folder ("UIPrefabText" gives "zh/UIPrefabText" for zh).
    static std::string ConvertAssetPath(const std::string& path);

    /// The language to start with: the one named in the streaming asset "language.txt" (a downloaded
    /// "language" first), else the device language. Logs which one it took.
    static LanguageEnum SystemLang();
    /// The member a device language maps to (Chinese and simplified Chinese zh, traditional zht, English
    /// en, French fr, Vietnamese vi, anything else unkonwn).
    static LanguageEnum FromSystemLanguage(engine::SystemLanguage language);

private:
    static inline LanguageEnum _language = LanguageEnum::unkonwn;
};

}  // namespace Tessel::Localization
