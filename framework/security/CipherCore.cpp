/*
 * Runs AES and DES in CBC mode through Nettle. The four public methods only choose a direction and
 * pass on to AesCbc or DesCbc, which check key, IV and data length first, then set up a cipher
 * context and a chaining block local to the call. Nothing is kept between calls, and the output is
 * as long as the input.
 */
#include "framework/security/CipherCore.h"

#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/nettle-meta.h>

#include <string>

#include "framework/security/CryptoException.h"

namespace Tessel::Security {

namespace {

// The key length alone selects the AES variant, so a 24-byte key means AES-192. The reference is
// to one of Nettle's static descriptors and stays valid.
const nettle_cipher& AesFor(size_t keySize) {
    switch (keySize) {
        case 16:
            return nettle_aes128;
        case 24:
            return nettle_aes192;
        case 32:
            return nettle_aes256;
        default:
            throw CryptoException("An AES key must be 16, 24 or 32 bytes long, not " +
                                  std::to_string(keySize));
    }
}

// CBC works on whole blocks, so 20 bytes fail for a block of 16 (remainder 4). Zero bytes pass,
// which is why the callers handle empty data themselves.
void CheckBlocks(std::span<const uint8_t> data, size_t block) {
    if (data.size() % block != 0)
        throw CryptoException("The cipher bytes are not a whole number of " + std::to_string(block) +
                              "-byte blocks");
}

std::vector<uint8_t> AesCbc(bool encrypt, std::span<const uint8_t> data, std::span<const uint8_t> key,
                            std::span<const uint8_t> iv) {
    const nettle_cipher& cipher = AesFor(key.size());
    if (iv.size() != 16)
        throw CryptoException("An AES IV must be 16 bytes long, not " + std::to_string(iv.size()));
    CheckBlocks(data, 16);
    // The size of the key schedule differs between variants and is known only from the descriptor,
    // hence a heap buffer.
    std::vector<uint8_t> ctx(cipher.context_size);
    std::vector<uint8_t> out(data.size());
    // Nettle overwrites the chaining block as it goes, so it works on a copy and the caller's IV
    // stays unchanged.
    uint8_t chain[16];
    std::copy(iv.begin(), iv.end(), chain);
    if (encrypt) {
        cipher.set_encrypt_key(ctx.data(), key.data());
        if (!data.empty())
            cbc_encrypt(ctx.data(), cipher.encrypt, 16, chain, data.size(), out.data(), data.data());
    } else {
        // AES deciphering needs its own key schedule; one made by set_encrypt_key would give wrong
        // output.
        cipher.set_decrypt_key(ctx.data(), key.data());
        if (!data.empty())
            cbc_decrypt(ctx.data(), cipher.decrypt, 16, chain, data.size(), out.data(), data.data());
    }
    return out;
}

// The block functions with the signature the CBC helpers call through.
void DesEncryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    // des_encrypt takes a des_ctx pointer where the CBC helper calls with a void pointer; the
    // wrapper casts the argument, as calling through a mismatched function type is undefined.
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DesDecryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

std::vector<uint8_t> DesCbc(bool encrypt, std::span<const uint8_t> data, std::span<const uint8_t> key,
                            std::span<const uint8_t> iv) {
    // Must precede des_set_key, which reads 8 bytes whatever the span's size.
    if (key.size() != DES_KEY_SIZE)
        throw CryptoException("A DES key must be 8 bytes long, not " + std::to_string(key.size()));
    if (iv.size() != DES_BLOCK_SIZE)
        throw CryptoException("A DES IV must be 8 bytes long, not " + std::to_string(iv.size()));
    CheckBlocks(data, DES_BLOCK_SIZE);
    des_ctx ctx;
    // Nettle returns 0 for weak keys. It has the schedule serve both directions, so unlike AES
    // there is no separate deciphering setup.
    if (!des_set_key(&ctx, key.data())) throw CryptoException("The DES key is a known weak key");
    std::vector<uint8_t> out(data.size());
    uint8_t chain[DES_BLOCK_SIZE];
    std::copy(iv.begin(), iv.end(), chain);
    // Comes after the checks, so a bad key or IV fails even when there is nothing to cipher.
    if (data.empty()) return out;
    if (encrypt)
        cbc_encrypt(&ctx, DesEncryptBlocks, DES_BLOCK_SIZE, chain, data.size(), out.data(), data.data());
    else
        cbc_decrypt(&ctx, DesDecryptBlocks, DES_BLOCK_SIZE, chain, data.size(), out.data(), data.data());
    return out;
}

}  // namespace

std::vector<uint8_t> CipherCore::AesCbcEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                               std::span<const uint8_t> iv) {
    return AesCbc(true, data, key, iv);
}

std::vector<uint8_t> CipherCore::AesCbcDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                               std::span<const uint8_t> iv) {
    return AesCbc(false, data, key, iv);
}

std::vector<uint8_t> CipherCore::DesCbcEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                               std::span<const uint8_t> iv) {
    return DesCbc(true, data, key, iv);
}

std::vector<uint8_t> CipherCore::DesCbcDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                               std::span<const uint8_t> iv) {
    return DesCbc(false, data, key, iv);
}

}  // namespace Tessel::Security
