/*
 * Joins FileBytes, which does the file access, to AESUtil, which does the ciphering. For the same
 * input bytes the text and byte writers produce the same Base64 content, since both
 * AESUtil::Encrypt overloads share one routine.
 */
#include "framework/security/AESFileUtil.h"

#include "framework/security/AESUtil.h"
#include "framework/security/Bytes.h"
#include "framework/security/FileBytes.h"

namespace Tessel::Security {

void AESFileUtil::WriteAllText(const std::string& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
    // BytesOf only views the enciphered string; that temporary lives until Write returns.
    FileBytes::Write(path, BytesOf(AESUtil::Encrypt(text, key, iv)));
}

std::string AESFileUtil::ReadAllText(const std::string& path, std::string_view key, std::string_view iv) {
    return AESUtil::Decrypt(FileBytes::ReadText(path), key, iv);
}

void AESFileUtil::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, std::string_view key,
                                std::string_view iv) {
    FileBytes::Write(path, AESUtil::Encrypt(bytes, key, iv));
}

std::vector<uint8_t> AESFileUtil::ReadAllBytes(const std::string& path, std::string_view key,
                                               std::string_view iv) {
    // The explicit span picks the byte overload of Decrypt, which still expects Base64 text inside
    // those bytes.
    return AESUtil::Decrypt(std::span<const uint8_t>(FileBytes::Read(path)), key, iv);
}

}  // namespace Tessel::Security
