#include "framework/security/MD5Util.h"

#include <nettle/md5.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "framework/security/Bytes.h"

namespace Tessel::Security {

namespace {
std::string Hex(const md5_ctx& done) {
    md5_ctx ctx = done;
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * MD5_DIGEST_SIZE);
    for (uint8_t b : digest) {
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 0xF]);
    }
    return out;
}
}  // namespace

std::string MD5Util::GetMD5(std::string_view text) {
    return GetMD5(BytesOf(text));
}

std::string MD5Util::GetMD5(std::span<const uint8_t> bytes) {
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, bytes.size(), bytes.data());
    return Hex(ctx);
}

std::string MD5Util::GetMD5ForFile(const std::string& filePath) {
    std::FILE* f = std::fopen(filePath.c_str(), "rb");
    if (!f) throw std::runtime_error("Cannot read " + filePath + ": " + std::strerror(errno));
    md5_ctx ctx;
    md5_init(&ctx);
    uint8_t buf[65536];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) md5_update(&ctx, n, buf);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) throw std::runtime_error("Cannot read " + filePath);
    return Hex(ctx);
}

bool MD5Util::EqualIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace Tessel::Security
