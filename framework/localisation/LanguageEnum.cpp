/*
 * Ties each language value to its name in both directions. AllLanguages drives both ParseLanguage
 * and the reflection names, so a new language needs an entry there as well as a case in
 * LanguageName.
 */
#include "framework/localisation/LanguageEnum.h"

#include <cctype>

namespace Tessel::Localization {

const std::vector<LanguageEnum>& AllLanguages() {
    static const std::vector<LanguageEnum> all = {LanguageEnum::unkonwn, LanguageEnum::zh, LanguageEnum::zht,
                                                  LanguageEnum::en,      LanguageEnum::fr, LanguageEnum::vi};
    return all;
}

const char* LanguageName(LanguageEnum language) {
    switch (language) {
        case LanguageEnum::unkonwn:
            return "unkonwn";
        case LanguageEnum::zh:
            return "zh";
        case LanguageEnum::zht:
            return "zht";
        case LanguageEnum::en:
            return "en";
        case LanguageEnum::fr:
            return "fr";
        case LanguageEnum::vi:
            return "vi";
    }
    // Reached only by a number cast to the enum that matches no member, such as 5.
    return "unkonwn";
}

std::optional<LanguageEnum> ParseLanguage(std::string_view name, bool ignoreCase) {
    for (LanguageEnum language : AllLanguages()) {
        std::string_view member = LanguageName(language);
        // Equal lengths keep "zh" from matching "zht" and make member[i] valid for every i below.
        if (member.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; ++i) {
            // std::tolower is undefined for negative values other than EOF, and a plain char above
            // 0x7F can be negative, hence the unsigned bytes.
            unsigned char a = static_cast<unsigned char>(name[i]), b = static_cast<unsigned char>(member[i]);
            same = ignoreCase ? std::tolower(a) == std::tolower(b) : a == b;
        }
        if (same) return language;
    }
    return std::nullopt;
}

}  // namespace Tessel::Localization

std::vector<std::pair<long long, std::string>> engine::EnumNames<Tessel::Localization::LanguageEnum>::Get() {
    std::vector<std::pair<long long, std::string>> names;
    for (auto language : Tessel::Localization::AllLanguages())
        names.emplace_back(static_cast<long long>(language), Tessel::Localization::LanguageName(language));
    return names;
}
