#pragma once
// UTF-8 helpers of the JSON text: escapes produce UTF-16 units, strings hold UTF-8. A lone surrogate is kept
// in its three-byte form so that text read and written again comes back unchanged.

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessel::Data::Json {

class Utf8 {
public:
    static constexpr uint32_t kReplacement = 0xFFFD;

    /// Appends the code point (surrogates included) as UTF-8.
    static void Append(std::string& out, uint32_t codePoint);
    /// Decodes one code point at `pos` and advances it; an invalid or cut sequence gives kReplacement and
    /// skips one byte. Three-byte surrogate forms are accepted.
    static uint32_t Next(std::string_view text, size_t& pos);
    /// `text` with every invalid sequence (surrogate forms included) replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
};

}  // namespace Tessel::Data::Json
