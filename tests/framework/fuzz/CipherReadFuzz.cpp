// The cipher readers take stored and downloaded texts: any input either deciphers or fails with a
// CryptoException, never anything worse.

#include <cstdint>
#include <string>

#include "framework/security/AESUtil.h"
#include "framework/security/Base64.h"
#include "framework/security/CryptoException.h"
#include "framework/security/DESUtil.h"

using namespace Tessel::Security;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        AESUtil::Decrypt(text, "fuzz-aes-key-16b", "fuzz-aes-iv-16by");
    } catch (const CryptoException&) {
    }
    try {
        DESUtil::Decrypt(text, "fuzz-des", "fuzz-iv8");
    } catch (const CryptoException&) {
    }
    try {
        DESUtil::Decrypt(std::span<const uint8_t>(data, size), "fuzz-des", "fuzz-iv8");
    } catch (const CryptoException&) {
    }
    try {
        Base64::Decode(text);
    } catch (const CryptoException&) {
    }
    return 0;
}
