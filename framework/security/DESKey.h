#pragma once
// The DES key settings asset: text fields `key` and `iv` (8 ASCII characters each). The built-in
// one, "DESKey", enciphers the patch index and the client configuration; tests use their own.

#include <string>
#include <string_view>

#include "engine/core/Asset.h"

namespace Tessel::Security {

class DESKey : public engine::Asset {
public:
    static constexpr const char* DEFAULT_NAME = "DESKey";

    std::string key;
    std::string iv;

    /// The `key` / `iv` of the asset named `keyName`; CryptoException when it is missing.
    static std::string Key(std::string_view keyName);
    static std::string IV(std::string_view keyName);
    static std::string DefaultKey() { return Key(DEFAULT_NAME); }
    static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

}  // namespace Tessel::Security
