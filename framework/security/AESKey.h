#pragma once
// The AES key settings asset: text fields `key` (16, 24 or 32 characters) and `iv` (16 characters). The
// built-in one, "AESKey", enciphers the stored preferences; tests put their own beside their resources.

#include <string>
#include <string_view>

#include "engine/core/Asset.h"

namespace Tessel::Security {

class AESKey : public engine::Asset {
public:
    static constexpr const char* DEFAULT_NAME = "AESKey";

    std::string key;
    std::string iv;

    /// The `key` / `iv` of the asset named `keyName`; CryptoException when it is missing.
    static std::string Key(std::string_view keyName);
    static std::string IV(std::string_view keyName);
    static std::string DefaultKey() { return Key(DEFAULT_NAME); }
    static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

}  // namespace Tessel::Security
