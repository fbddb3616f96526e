#pragma once
// UTF-8 for every text the engine draws, measures or edits: one decoder, so measuring and drawing agree on
// what a broken text holds.

#include <string>
#include <string_view>

namespace engine::utf8 {

/// The code points of `text`; every malformed, overlong or surrogate sequence gives one U+FFFD and skips a byte.
std::u32string Decode(std::string_view text);
/// Appends one code point as UTF-8 (surrogates are written in their three-byte form).
void Append(std::string& out, char32_t codePoint);
std::string Encode(const std::u32string& text);

}  // namespace engine::utf8
