#pragma once
// The string table of the current language: every loaded table ("UIPrefabText", "ClientScriptText", ...)
// adds its key-to-text pairs to one dictionary, which lives for the whole run and is emptied only by
// UnLoad. Lookups of missing keys answer the key itself, so a screen shows the key until tables are in.
//
// Bad data never stops the boot: a table that is not a JSON object, a value that is not a text, or a text
// whose placeholders do not fit its arguments is logged and skipped (or shown unformatted).

#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/localisation/FormatArg.h"

namespace Tessel::Localization {

class LocalizedDict {
public:
    /// The one instance, made on first use.
    static LocalizedDict& Ins();

    /// Loads the text resource `dictionaryPath` (language folder first, see LResources) and adds its pairs.
    void Load(const std::string& dictionaryPath);
    /// Adds the pairs of one table given as JSON text; `source` names it in log lines.
    void LoadJson(const std::string& source, std::string_view json);
    /// Empties the dictionary.
    void UnLoad();
    /// The text of `key`, formatted with `args` when there are any, with "$$$" turned into line breaks;
    /// the key itself when it is missing or its text is empty.
    std::string Localized(std::string_view key, const FormatArgs& args = {}) const;

    const std::unordered_map<std::string, std::string>& Dict() const { return dict_; }

private:
    LocalizedDict() = default;
    std::unordered_map<std::string, std::string> dict_;
};

}  // namespace Tessel::Localization
