#pragma once
// Reads a key settings asset ("AESKey", "DESKey"): a JSON file under the built-in resources with the text
// members "key" and "iv". This is the one place that finds the file; it moves to the asset database's
// settings assets once those load.

#include <string>
#include <string_view>

namespace Tessel::Security {

struct KeyAssetFields {
    std::string key;
    std::string iv;
};

class KeyAsset {
public:
    /// The fields of the asset named `name` (reloaded when its file changes). CryptoException when the
    /// asset is missing or lacks a field.
    static KeyAssetFields Load(std::string_view name);
};

}  // namespace Tessel::Security
