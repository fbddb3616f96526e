/*
 * Wraps Nettle's Base64 coder, sizing each buffer before the call.
 */
#include "framework/security/Base64.h"

#include <nettle/base64.h>

#include "framework/security/CryptoException.h"

namespace Tessel::Security {

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    // Four characters per started group of three bytes: 4 bytes give 8 characters.
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    if (!bytes.empty()) base64_encode_raw(out.data(), bytes.size(), bytes.data());
    return out;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    // An upper bound: 4 characters reserve 3 bytes, though padding may leave fewer.
    std::vector<uint8_t> out(BASE64_DECODE_LENGTH(text.size()));
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    size_t length = out.size();
    // The final step catches text that stops inside a group or lacks its padding.
    if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data()) ||
        !base64_decode_final(&ctx))
        throw CryptoException("The text is not valid Base64");
    out.resize(length);
    return out;
}

}  // namespace Tessel::Security
