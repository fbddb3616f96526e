#include "client/modules/WordFilterModule.h"

#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "framework/resources/UResources.h"

namespace GameClient {

namespace {

// Simple case folding of the scripts a player is likely to type: Latin (ASCII, Latin-1, Extended-A), Greek
// and Cyrillic. Characters without case (CJK among them) stay as they are.
char32_t Fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c < 0x80) return c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c >= 0x100 && c <= 0x137) return c | 1;
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return c | 1;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

bool IsSpace(char32_t c) {
    return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::u32string Trim(const std::u32string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::u32string RemoveAll(std::u32string text, const std::u32string& part) {
    for (size_t at = text.find(part); at != std::u32string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

std::u32string Folded(std::u32string text) {
    for (char32_t& c : text) c = Fold(c);
    return text;
}

struct Span {
    size_t first, last;
};

// The chain from the first occurrence of the word's first letter at or after `from`, each later letter
// taking its first occurrence after the previous one; none when it breaks. Both texts come folded.
std::optional<Span> FindChain(const std::u32string& content, const std::u32string& word, size_t from,
                              int filterDeep) {
    // `last` + 1 is the next position to search, so it starts one before `from`.
    long long last = static_cast<long long>(from) - 1, first = -1;
    for (size_t j = 0; j < word.size(); ++j) {
        if (last + 1 >= static_cast<long long>(content.size())) return std::nullopt;
        size_t i = content.find(word[j], static_cast<size_t>(last + 1));
        if (i == std::u32string::npos) return std::nullopt;
        if (j > 0 && static_cast<long long>(i) - last > static_cast<long long>(filterDeep) + 1)
            return std::nullopt;
        if (first < 0) first = static_cast<long long>(i);
        last = static_cast<long long>(i);
    }
    return Span{static_cast<size_t>(first), static_cast<size_t>(last)};
}

}  // namespace

void WordFilterModule::Ready() {
    // The list may arrive after the host and its modules are gone (a restart): the token tells.
    std::weak_ptr<int> alive = alive_;
    UResources::LoadAsync<engine::TextAsset>(txtName,
                                             [this, alive](std::shared_ptr<engine::TextAsset> asset) {
                                                 if (alive.expired()) return;
                                                 if (asset) filterWords = SplitList(asset->text);
                                             });
}

const std::vector<std::u32string>& WordFilterModule::Prepared(const std::string& replace_str) const {
    // Prepared once per list and mask: a filter call then only searches.
    if (preparedMask_ != replace_str || preparedSource_ != *filterWords) {
        const std::u32string mask = engine::utf8::Decode(replace_str);
        prepared_.clear();
        for (const std::string& entry : *filterWords)
            prepared_.push_back(Folded(RemoveAll(engine::utf8::Decode(entry), mask)));
        preparedMask_ = replace_str;
        preparedSource_ = *filterWords;
    }
    return prepared_;
}

std::vector<std::string> WordFilterModule::SplitList(const std::string& text) {
    std::vector<std::string> entries;
    size_t start = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        entries.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    entries.push_back(text.substr(start));
    return entries;
}

bool WordFilterModule::Filter(const std::string& content_in, std::string& result_str, int filter_deep,
                              bool check_only, bool bTrim, const std::string& replace_str) const {
    std::u32string content = engine::utf8::Decode(content_in);
    if (bTrim) content = Trim(content);
    result_str = engine::utf8::Encode(content);
    if (!filterWords) return false;
    if (replace_str.empty()) {
        engine::Debug::LogError("WordFilter: the mask text must not be empty");
        return false;
    }
    const std::u32string mask = engine::utf8::Decode(replace_str);
    bool found = false;
    // Searched in a folded copy, kept beside the text. Masked letters are no letters there (a value no text
    // decodes to), so no later word is found inside a mask and the text cannot grow mask by mask.
    std::u32string folded = Folded(content);
    constexpr char32_t kMasked = 0x110000;
    for (const std::u32string& word : Prepared(replace_str)) {
        if (word.empty()) continue;
        size_t from = 0;
        while (std::optional<Span> span = FindChain(folded, word, from, filter_deep)) {
            if (check_only) return true;
            const size_t length = span->last - span->first + 1;
            std::u32string masks;
            for (size_t k = 0; k < length; ++k) masks += mask;
            content.replace(span->first, length, masks);
            folded.replace(span->first, length, std::u32string(masks.size(), kMasked));
            // On after the mask: a mask holding a letter of the word must not be found again.
            from = span->first + masks.size();
            found = true;
        }
    }
    result_str = engine::utf8::Encode(content);
    return found;
}

}  // namespace GameClient
