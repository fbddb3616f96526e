#pragma once
// The languages of the game. The member names are also the language folders of the resources, the text of
// "language.txt" and the stored choice "lang", so they are spelled as they stand ("unkonwn" included).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Reflect.h"

namespace Tessel::Localization {

enum class LanguageEnum : int32_t {
    unkonwn = 0,
    zh = 1000,
    zht = 1001,
    en = 2000,
    fr = 3000,
    vi = 4000,
};

/// Every member in ascending value order.
const std::vector<LanguageEnum>& AllLanguages();
/// The member's name ("zht"); "unkonwn" for a value that is no member.
const char* LanguageName(LanguageEnum language);
/// The member named `name`, matched with case, or with `ignoreCase` in any case; none for any other text.
std::optional<LanguageEnum> ParseLanguage(std::string_view name, bool ignoreCase = false);

}  // namespace Tessel::Localization

/// Templates may name languages ("zh") in a list of LanguageEnum.
template <>
struct engine::EnumNames<Tessel::Localization::LanguageEnum> {
    static std::vector<std::pair<long long, std::string>> Get();
};
