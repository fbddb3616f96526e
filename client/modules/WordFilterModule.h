#pragma once
// The word filter, the eighth client module: masks or detects listed words in a text a player typed, also
// when the word is spread out with other characters between its letters. It loads its list (the text asset
// "WordFilter", one word per line, lines split at every "\r\n") when the modules are ready. Matching works on
// code points and ignores case.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/BaseModule.h"

namespace GameClient {

class WordFilterModule : public BaseModule {
public:
    /// Resource path of the word list.
    static constexpr const char* txtName = "WordFilter";

    /// The word list; absent until loaded (and when the resource is missing). Empty entries are kept.
    std::optional<std::vector<std::string>> filterWords;

    void Init(std::function<void()> cb) override { cb(); }
    /// Starts loading the word list without blocking.
    void Ready() override;

    /// Splits a list text at every "\r\n" (a text with bare line feeds stays one entry).
    static std::vector<std::string> SplitList(const std::string& text);

    /// True when at least one listed word was found in `content`. `filter_deep` is the most other characters
    /// allowed between two consecutive letters of a word. Each find, from its first letter to its last,
    /// becomes one `replace_str` per character in `result_str`, and the search for that word goes on after
    /// the mask just written. `check_only` stops at the first find and leaves the text as it is; `bTrim`
    /// trims white space at both ends first. Without a list nothing is found. An empty `replace_str` is a bad
    /// call: logged as an error, nothing found.
    bool Filter(const std::string& content, std::string& result_str, int filter_deep = 1,
                bool check_only = false, bool bTrim = false, const std::string& replace_str = "*") const;

private:
    /// The entries without the mask, folded; made again when the list or the mask changed.
    const std::vector<std::u32string>& Prepared(const std::string& replace_str) const;

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    mutable std::vector<std::u32string> prepared_;
    mutable std::vector<std::string> preparedSource_;
    mutable std::string preparedMask_;
};

}  // namespace GameClient
