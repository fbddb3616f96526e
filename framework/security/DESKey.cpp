/*
 * Returns one field of the named asset, so key and IV take two KeyAsset::Load calls.
 */
#include "framework/security/DESKey.h"

#include "framework/security/KeyAsset.h"

namespace Tessel::Security {

std::string DESKey::Key(std::string_view keyName) {
    return KeyAsset::Load(keyName).key;
}
std::string DESKey::IV(std::string_view keyName) {
    return KeyAsset::Load(keyName).iv;
}

}  // namespace Tessel::Security
