/*
 * Joins FileBytes to DESUtil. A file must be read back with the form that wrote it: the text
 * reader decodes Base64 first, while the byte reader takes the content as cipher bytes. The
 * default forms fetch key and IV from the built-in key asset on each call.
 */
#include "framework/security/DESFileUtil.h"

#include "framework/security/Bytes.h"
#include "framework/security/DESKey.h"
#include "framework/security/DESUtil.h"
#include "framework/security/FileBytes.h"

namespace Tessel::Security {

void DESFileUtil::WriteAllText(const std::string& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
    FileBytes::Write(path, BytesOf(DESUtil::Encrypt(text, key, iv)));
}

std::string DESFileUtil::ReadAllText(const std::string& path, std::string_view key, std::string_view iv) {
    // The explicit view picks the text overload of Decrypt, the one that decodes Base64.
    return DESUtil::Decrypt(std::string_view(FileBytes::ReadText(path)), key, iv);
}

void DESFileUtil::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, std::string_view key,
                                std::string_view iv) {
    FileBytes::Write(path, DESUtil::Encrypt(bytes, key, iv));
}

std::vector<uint8_t> DESFileUtil::ReadAllBytes(const std::string& path, std::string_view key,
                                               std::string_view iv) {
    return DESUtil::Decrypt(std::span<const uint8_t>(FileBytes::Read(path)), key, iv);
}

void DESFileUtil::DefaultWrite(const std::string& path, std::string_view text) {
    // The key and IV strings are temporaries that live until WriteAllText returns, long enough for
    // the views it takes.
    WriteAllText(path, text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

std::string DESFileUtil::DefaultRead(const std::string& path) {
    return ReadAllText(path, DESKey::DefaultKey(), DESKey::DefaultIV());
}

void DESFileUtil::DefaultEncrypt(const std::string& path, const std::string& target) {
    // The source is read and enciphered in full before Write starts, so an exception in either
    // step leaves the target untouched.
    FileBytes::Write(target, BytesOf(DESUtil::DefaultEncrypt(std::string_view(FileBytes::ReadText(path)))));
}

void DESFileUtil::DefaultDecrypt(const std::string& path, const std::string& target) {
    // Goes through the text form, so plaintext that is not valid UTF-8 is written in its sanitized
    // form, not byte for byte.
    FileBytes::Write(target, BytesOf(DefaultRead(path)));
}

}  // namespace Tessel::Security
