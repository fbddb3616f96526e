// Ciphers and digests against published vectors, the padding and text forms of AESUtil and DESUtil, the
// file forms, the key assets and the enciphered form fields.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/Application.h"
#include "framework/security/AESFileUtil.h"
#include "framework/security/AESKey.h"
#include "framework/security/AESUtil.h"
#include "framework/security/Base64.h"
#include "framework/security/CipherCore.h"
#include "framework/security/CryptoException.h"
#include "framework/security/DESFileUtil.h"
#include "framework/security/DESKey.h"
#include "framework/security/DESUtil.h"
#include "framework/security/MD5Util.h"
#include "framework/security/WWWFormAESExtention.h"
#include "tests/framework/TestKeys.h"

using namespace Tessel::Security;
using frameworktest::kTestAesIV;
using frameworktest::kTestAesKey;
using frameworktest::kTestDesIV;
using frameworktest::kTestDesKey;

namespace {

// Reads two digits per byte, so "0f10" gives {0x0f, 0x10}. The bound i + 1 < size leaves out a
// last digit without a partner, and an empty text gives an empty vector. A pair that is no number,
// such as "zz", makes std::stoi throw.
std::vector<uint8_t> Hex(std::string_view hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// The same bytes as Hex gives, held in a std::string because the AESUtil calls take text, key and
// IV as strings. Building from the iterator pair keeps zero bytes; kNistIV starts with 00, so a
// C-string constructor would yield an empty IV.
std::string Raw(std::string_view hex) {
    auto bytes = Hex(hex);
    return std::string(bytes.begin(), bytes.end());
}

// The braces pick the iterator-range constructor, since the iterators do not convert to uint8_t. A
// literal passed here ends at its first zero byte, because string_view measures it as a C string;
// data with inner zeros needs a string or view with an explicit length.
std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

// NIST SP 800-38A, F.2: the CBC examples share one IV and one four-block plaintext.
const char* kNistIV = "000102030405060708090a0b0c0d0e0f";
// 128 hex digits, so 64 bytes. Tests cut it either by digit (32 digits are one block) or, after
// Raw, by byte (16 are one block).
const char* kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52eff69f2445"
    "df4f9b17ad2b417be66c3710";

// The key length alone selects the variant: 32, 48 or 64 digits are 16, 24 or 32 bytes. Plaintext
// and IV are not fields because the rows share them.
struct AesVector {
    const char* label;
    const char* key;
    const char* cipher;
};
// Row 0 also serves the zero-padding test, which takes key and cipher from that one row. A row put
// in front of it must therefore use the same plaintext and IV.
const AesVector kAesVectors[] = {
    {"F.2.1 AES-128", "2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b273bed6b8e3c1743b7116e69e222295163ff1caa"
     "1681fac09120eca307586e1a7"},
    {"F.2.3 AES-192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a571b242012fb7ae07fa9baac3df102e008b0e27"
     "988598881d920a9e64f5615cd"},
    {"F.2.5 AES-256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d39f23369a9d9bacfa530e26304231461b2eb05e"
     "2c39be9fcda6c19078c6a9d1b"},
};

// ---- AES
// ---------------------------------------------------------------------------------------------------

TEST(CipherTest, AesCbcMatchesTheNistVectors) {
    for (const auto& v : kAesVectors) {
        SCOPED_TRACE(v.label);
        // CipherCore neither pads nor strips: 64 bytes go in and 64 come out. Both directions are
        // held against the published bytes and not against each other, so a mistake made alike in
        // both would still show.
        EXPECT_EQ(CipherCore::AesCbcEncrypt(Hex(kNistPlain), Hex(v.key), Hex(kNistIV)), Hex(v.cipher));
        EXPECT_EQ(CipherCore::AesCbcDecrypt(Hex(v.cipher), Hex(v.key), Hex(kNistIV)), Hex(kNistPlain));
        // Four whole blocks need no zero padding, so the text form is the Base64 of the same cipher bytes.
        EXPECT_EQ(AESUtil::Encrypt(Raw(kNistPlain), Raw(v.key), Raw(kNistIV)), Base64::Encode(Hex(v.cipher)));
    }
}

TEST(CipherTest, AesZeroPaddingFillsTheLastBlockOnly) {
    // 20 bytes: the first block is the vector's first block, the second is padded with zeros.
    std::string plain = Raw(kNistPlain).substr(0, 20);
    // The text form is decoded first, so that the checks below work on cipher blocks and not on
    // Base64 characters.
    std::vector<uint8_t> cipher =
        Base64::Decode(AESUtil::Encrypt(plain, Raw(kAesVectors[0].key), Raw(kNistIV)));
    // 20 bytes round up to two blocks, 32 bytes. This is an ASSERT because the next check reads 16
    // bytes from the start and would run past the end of a shorter result.
    ASSERT_EQ(cipher.size(), 32u);
    // In CBC a block depends on the IV and the blocks before it, not on those after, so the
    // shortened text must still give the vector's first block.
    EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 16),
              Hex(std::string_view(kAesVectors[0].cipher).substr(0, 32)));
    // 40 digits are the same 20 bytes; the resize adds the 12 zeros by hand. Enciphering that
    // through the unpadded core shows exactly which bytes AESUtil adds.
    std::vector<uint8_t> padded = Hex(std::string_view(kNistPlain).substr(0, 40));
    padded.resize(32, 0);
    EXPECT_EQ(cipher, CipherCore::AesCbcEncrypt(padded, Hex(kAesVectors[0].key), Hex(kNistIV)));

    // The expected length is the text rounded up to 16-byte blocks, then four characters for every
    // started group of three bytes. 17 bytes become 32 and so 44 characters; 33 become 48 and so
    // 64. 16 bytes stay 16 and give 24, which shows that a full block gets no extra one, and an
    // empty text stays empty.
    struct Row {
        size_t plainBytes;
        size_t base64Chars;
    };
    for (Row r : {Row{0, 0}, Row{1, 24}, Row{15, 24}, Row{16, 24}, Row{17, 44}, Row{32, 44}, Row{33, 64}}) {
        SCOPED_TRACE(r.plainBytes);
        EXPECT_EQ(AESUtil::Encrypt(std::string(r.plainBytes, 'p'), kTestAesKey, kTestAesIV).size(),
                  r.base64Chars);
    }
}

TEST(CipherTest, AesTextRoundTripsAndDropsTrailingZeroBytes) {
    // The lengths matter more than the words: one byte, exactly one block, UTF-8 with bytes above
    // 127, and 100 bytes, which are padded to seven blocks (112).
    const std::string texts[] = {"a", "exactly sixteen!", "\xE4\xB8\xAD\xE6\x96\x87 text",
                                 R"({"lv":12,"stars":[3,2]})", std::string(100, 'x')};
    for (const auto& t : texts)
        EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(t, kTestAesKey, kTestAesIV), kTestAesKey, kTestAesIV), t);
    // The explicit length 6 keeps the two zeros in the string. Once padded, the block is "ends"
    // and twelve zeros, and nothing in it tells the text's own zeros from the padding, so all
    // twelve are dropped. Data that may end in zero bytes does not come back whole through this
    // form.
    std::string withNul("ends\0\0", 6);
    EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(withNul, kTestAesKey, kTestAesIV), kTestAesKey, kTestAesIV),
              "ends");
    // Every key size serves.
    for (const char* key :
         {"0123456789abcdef", "0123456789abcdef01234567", "0123456789abcdef0123456789abcdef"})
        EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt("x", key, kTestAesIV), key, kTestAesIV), "x");
    // A wrong key does not fail; it gives something else.
    std::string other = AESUtil::Decrypt(AESUtil::Encrypt("secret value", kTestAesKey, kTestAesIV),
                                         "another-16b-key!", kTestAesIV);
    // The other key is 16 bytes long, a valid size, so the deciphering really runs and is not
    // stopped by the length check that AesFailures covers.
    EXPECT_NE(other, "secret value");
}

TEST(CipherTest, AesFailures) {
    // A valid cipher text for the key and IV rows, so that in those rows nothing but the key or
    // the IV can cause the exception. "data" fills one block, which is 24 characters ending in
    // "==".
    const std::string good = AESUtil::Encrypt("data", kTestAesKey, kTestAesIV);
    struct Row {
        const char* label;
        std::string text;
        std::string key;
        std::string iv;
    };
    // The rows fail at different stages. Cutting the "==" leaves 22 characters, which the strict
    // decoder refuses. The 15-byte row is proper Base64 but no whole block. Three zero bytes
    // encipher without complaint, yet dropping the zeros leaves nothing, and an empty result is
    // refused. It follows that an empty text, which enciphers to "", cannot be read back with
    // Decrypt; callers must handle it before the call.
    const Row rows[] = {
        {"empty text (the empty plaintext)", "", kTestAesKey, kTestAesIV},
        {"not Base64", "not base64!", kTestAesKey, kTestAesIV},
        {"Base64 without its padding", good.substr(0, good.size() - 2), kTestAesKey, kTestAesIV},
        {"not whole blocks", Base64::Encode(Bytes("fifteen bytes..")), kTestAesKey, kTestAesIV},
        {"only zero bytes", AESUtil::Encrypt(std::string(3, '\0'), kTestAesKey, kTestAesIV), kTestAesKey,
         kTestAesIV},
        {"short key", good, "short", kTestAesIV},
        {"17-byte key", good, "seventeen-bytes!!", kTestAesIV},
        {"short IV", good, kTestAesKey, "iv"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_THROW(AESUtil::Decrypt(r.text, r.key, r.iv), CryptoException);
    }
    // Enciphering checks the key length as well, so a bad key shows up on writing and not first on
    // reading.
    EXPECT_THROW(AESUtil::Encrypt("x", "short", kTestAesIV), CryptoException);
}

TEST(CipherTest, AesByteFormsCarryBase64Text) {
    // The leading 0 would end a C string at once and 200 lies above 127, so both length and sign
    // handling are put to the test. The last byte is not zero, because a trailing zero would be
    // dropped on the way back.
    std::vector<uint8_t> plain{0, 1, 2, 200};
    std::vector<uint8_t> encrypted =
        AESUtil::Encrypt(std::span<const uint8_t>(plain), kTestAesKey, kTestAesIV);
    std::string text(encrypted.begin(), encrypted.end());
    // The length 4 is needed, as a view made from the bare literal would stop at its first \x00.
    // The span overload returns the characters of the Base64 text as bytes, not the raw cipher
    // blocks.
    EXPECT_EQ(text, AESUtil::Encrypt(std::string_view("\x00\x01\x02\xC8", 4), kTestAesKey, kTestAesIV));
    EXPECT_EQ(AESUtil::Decrypt(std::span<const uint8_t>(encrypted), kTestAesKey, kTestAesIV), plain);
}

// ---- DES
// ---------------------------------------------------------------------------------------------------

TEST(CipherTest, DesCbcMatchesTheFips81Example) {
    // FIPS 81, appendix C: "Now is the time for all " under key 0123456789abcdef, IV 1234567890abcdef.
    const auto key = Hex("0123456789abcdef");
    const auto iv = Hex("1234567890abcdef");
    const auto cipher = Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    // The blank at the end counts: it makes the text 24 bytes, three whole DES blocks, and the
    // core adds no padding of its own.
    EXPECT_EQ(CipherCore::DesCbcEncrypt(Bytes("Now is the time for all "), key, iv), cipher);
    EXPECT_EQ(CipherCore::DesCbcDecrypt(cipher, key, iv), Bytes("Now is the time for all "));
}

TEST(CipherTest, DesAddsPkcs7PaddingAndChecksIt) {
    // The sizes lie on both sides of the 8-byte block edge and include the empty text.
    for (size_t n : {0u, 1u, 7u, 8u, 9u, 16u}) {
        SCOPED_TRACE(n);
        std::string text(n, 'd');
        // The span points into the temporary vector from Bytes(text), which lives until the end of
        // this statement. Keeping such a span in a variable would leave it dangling.
        std::vector<uint8_t> raw =
            DESUtil::Encrypt(std::span<const uint8_t>(Bytes(text)), kTestDesKey, kTestDesIV);
        EXPECT_EQ(raw.size(), (n / 8 + 1) * 8);  // always one to eight padding bytes
        // Deciphering through the core leaves the padding in place, so its bytes can be compared;
        // DESUtil::Decrypt gives the text without them.
        std::vector<uint8_t> plain = CipherCore::DesCbcDecrypt(raw, Bytes(kTestDesKey), Bytes(kTestDesIV));
        // The number of padding bytes is also the value of each of them. For n = 7 that is one
        // byte 1; for n = 8 it is a whole further block of eight bytes 8; for n = 9 it is seven
        // bytes 7.
        size_t pad = 8 - n % 8;
        EXPECT_EQ(plain, [&] {
            auto p = Bytes(text);
            p.insert(p.end(), pad, static_cast<uint8_t>(pad));
            return p;
        }());
        // This includes n = 0: unlike the AES text form, the DES form brings an empty text back,
        // because the padding records its own length.
        EXPECT_EQ(DESUtil::Decrypt(DESUtil::Encrypt(text, kTestDesKey, kTestDesIV), kTestDesKey, kTestDesIV),
                  text);
    }
    // An empty text becomes one block of padding, and 8 bytes take 12 Base64 characters.
    EXPECT_EQ(DESUtil::Encrypt("", kTestDesKey, kTestDesIV).size(), 12u);
    // A last block whose padding does not hold.
    std::vector<uint8_t> bad =
        CipherCore::DesCbcEncrypt(Bytes("12345670"), Bytes(kTestDesKey), Bytes(kTestDesIV));
    // The core enciphered the eight characters without padding, so the last byte after deciphering
    // is '0', which is 48. A padding count can be 1 to 8, so the block must be refused and not cut
    // at some other place.
    EXPECT_THROW(DESUtil::Decrypt(std::span<const uint8_t>(bad), kTestDesKey, kTestDesIV), CryptoException);
}

TEST(CipherTest, DesTextAndByteFormsDiffer) {
    std::string text = "client configuration";
    std::vector<uint8_t> raw =
        DESUtil::Encrypt(std::span<const uint8_t>(Bytes(text)), kTestDesKey, kTestDesIV);
    // The text form is the Base64 of the raw blocks, while the byte form returns the blocks
    // themselves: here 20 bytes padded to 24. AESUtil differs, since its byte form holds Base64 as
    // well, so the two classes cannot be swapped for one another.
    EXPECT_EQ(DESUtil::Encrypt(text, kTestDesKey, kTestDesIV), Base64::Encode(raw));
    EXPECT_EQ(DESUtil::Decrypt(std::span<const uint8_t>(raw), kTestDesKey, kTestDesIV), Bytes(text));
}

TEST(CipherTest, DesRefusesWeakKeysAndBadTexts) {
    // The first two are weak DES keys, under which enciphering twice gives the plaintext back. The
    // last two are a semi-weak pair, where one key undoes the other. All four are 8 bytes long, so
    // the length check cannot be what refuses them.
    const std::string weak[] = {std::string(8, '\x01'), Raw("1f1f1f1f0e0e0e0e"), Raw("011f011f010e010e"),
                                Raw("1f011f010e010e01")};
    for (const auto& key : weak) {
        SCOPED_TRACE(key);
        EXPECT_THROW(DESUtil::Encrypt("x", key, kTestDesIV), CryptoException);
    }
    // Key and IV must be exactly 8 bytes; the 7-byte key and the 9-byte IV miss on either side.
    EXPECT_THROW(DESUtil::Encrypt("x", "seven77", kTestDesIV), CryptoException);
    EXPECT_THROW(DESUtil::Encrypt("x", kTestDesKey, "nine99999"), CryptoException);
    EXPECT_THROW(DESUtil::Decrypt("not base64!", kTestDesKey, kTestDesIV), CryptoException);
    // Proper Base64, but 7 bytes are no whole block.
    EXPECT_THROW(DESUtil::Decrypt(Base64::Encode(Bytes("seven77")), kTestDesKey, kTestDesIV),
                 CryptoException);
    // Even an empty plaintext enciphers to 12 characters, so "" can never be a result of Encrypt
    // and is an error here.
    EXPECT_THROW(DESUtil::Decrypt("", kTestDesKey, kTestDesIV), CryptoException);
}

// The literal is split because a hex escape takes in all hex digits that follow; written in one
// piece, "1234" would become part of \x87.
TEST(CipherTest, DesKeysAreReadAsAscii) {
    // Each character outside ASCII counts as "?".
    EXPECT_EQ(DESUtil::Ascii("\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87"
                             "1234"),
              "????1234");
    std::string cipher = DESUtil::Encrypt("x",
                                          "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87"
                                          "1234",
                                          kTestDesIV);
    EXPECT_EQ(DESUtil::Decrypt(cipher, "????1234", kTestDesIV), "x");
}

// ---- Digests and Base64
// ------------------------------------------------------------------------------------

TEST(CipherTest, Md5MatchesRfc1321) {
    // The 80-character row is longer than one 64-byte MD5 block, so it also covers carrying state
    // from block to block.
    const std::pair<const char*, const char*> rows[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // An exact comparison, so the digest must come in lower case; code that meets upper-case
    // digests needs EqualIgnoreCase.
    for (const auto& [text, digest] : rows) EXPECT_EQ(MD5Util::GetMD5(text), digest) << text;
    EXPECT_TRUE(
        MD5Util::EqualIgnoreCase("900150983cd24fb0d6963f7d28e17f72", "90DAD17FCFF9DC007EECF3757E79146E"));
    EXPECT_FALSE(
        MD5Util::EqualIgnoreCase("900150983cd24fb0d6963f7d28e17f72", "90d3ec88cd651c2a7c2617215c4a0222"));
    // Equal up to the end of the shorter text is not enough; the lengths must agree.
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("abc", "abcd"));
}

TEST(CipherTest, Md5OfAFileDigestsItsWholeContent) {
    auto path = std::filesystem::temp_directory_path() / "tessel-md5-test.bin";
    std::string content(200000, '\0');
    // The value wraps at 256 and 7 is odd, so all byte values occur, zero and line feed among
    // them. That is why the file is opened in binary mode: text mode on Windows would change the
    // content.
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the digest reads it.
    std::ofstream(path, std::ios::binary) << content;
    EXPECT_EQ(MD5Util::GetMD5ForFile(path.string()), MD5Util::GetMD5(content));
    std::filesystem::remove(path);
    // A missing file must raise and must not pass for an empty one, whose digest is the first row
    // of the RFC test.
    EXPECT_THROW(MD5Util::GetMD5ForFile(path.string()), std::runtime_error);
}

TEST(CipherTest, Base64MatchesRfc4648) {
    const std::pair<const char*, const char*> rows[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : rows) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain));
    }
    // The bits of FB FF split into 62, 63 and 60, which are "+", "/" and "8". This fixes the
    // standard alphabet, as the URL form would give "-" and "_".
    EXPECT_EQ(Base64::Encode(std::vector<uint8_t>{0xFB, 0xFF}), "+/8=");
    // Decoding is strict. The first three lack characters to make a group of four, "Zm9v!" has a
    // stray sign and "Zg==Zg==" goes on after its padding. In "Zh==" the "h" is 33, whose lowest
    // bit falls into the four unused bits; accepting it would give the byte "f" a second spelling
    // beside "Zg==".
    for (const char* bad : {"Zg", "Zg=", "Z", "Zm9v!", "Zg==Zg==", "Zh=="})
        EXPECT_THROW(Base64::Decode(bad), CryptoException) << bad;
}

// ---- File forms and key assets
// -----------------------------------------------------------------------------

class CipherFileTest : public ::testing::Test {
protected:
    // The test files go into the same directory as the key assets, so a file named "AESKey.json"
    // or "DESKey.json" would replace a key.
    frameworktest::TestKeys keys;
    std::string File(const char* name) const { return (keys.dir() / name).string(); }
    // A file that cannot be opened reads as "", without an error. Compare the result with
    // something that is not empty, or a missing file may go unnoticed.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(CipherFileTest, AesFilesHoldBase64TextInBothForms) {
    AESFileUtil::WriteAllText(File("a.txt"), "progress", kTestAesKey, kTestAesIV);
    // With a fixed key and IV, equal text gives equal cipher text, so the file can be compared
    // directly with a second encryption.
    EXPECT_EQ(Read(File("a.txt")), AESUtil::Encrypt("progress", kTestAesKey, kTestAesIV));
    EXPECT_EQ(AESFileUtil::ReadAllText(File("a.txt"), kTestAesKey, kTestAesIV), "progress");
    std::vector<uint8_t> bytes{1, 2, 3};
    AESFileUtil::WriteAllBytes(File("a.bin"), bytes, kTestAesKey, kTestAesIV);
    EXPECT_EQ(Read(File("a.bin")),
              AESUtil::Encrypt(std::string_view("\x01\x02\x03", 3), kTestAesKey, kTestAesIV));
    EXPECT_EQ(AESFileUtil::ReadAllBytes(File("a.bin"), kTestAesKey, kTestAesIV), bytes);
    EXPECT_THROW(AESFileUtil::ReadAllText(File("missing"), kTestAesKey, kTestAesIV), std::runtime_error);
}

TEST_F(CipherFileTest, DesFilesHoldBase64TextOrRawBytes) {
    DESFileUtil::WriteAllText(File("d.txt"), "index", kTestDesKey, kTestDesIV);
    EXPECT_EQ(Read(File("d.txt")), DESUtil::Encrypt("index", kTestDesKey, kTestDesIV));
    EXPECT_EQ(DESFileUtil::ReadAllText(File("d.txt"), kTestDesKey, kTestDesIV), "index");
    std::vector<uint8_t> bytes{9, 8, 7};
    DESFileUtil::WriteAllBytes(File("d.bin"), bytes, kTestDesKey, kTestDesIV);
    std::string raw = Read(File("d.bin"));
    // Three bytes and five of padding make one block. Base64 would have made it 12 characters, so
    // the size alone shows that the file is raw.
    EXPECT_EQ(raw.size(), 8u);
    EXPECT_EQ(Bytes(raw), DESUtil::Encrypt(std::span<const uint8_t>(bytes), kTestDesKey, kTestDesIV));
    EXPECT_EQ(DESFileUtil::ReadAllBytes(File("d.bin"), kTestDesKey, kTestDesIV), bytes);

    // The default forms use the "DESKey" asset.
    DESFileUtil::DefaultWrite(File("def.txt"), "patch index");
    // Reading back with the explicit test key and IV shows which key DefaultWrite took; a round
    // trip through the default forms alone would pass with any key.
    EXPECT_EQ(DESUtil::Decrypt(Read(File("def.txt")), kTestDesKey, kTestDesIV), "patch index");
    EXPECT_EQ(DESFileUtil::DefaultRead(File("def.txt")), "patch index");
    std::ofstream(File("plain.txt")) << "{\"Log\":true}";
    // The source comes first and the target second. The next two steps read enc.txt, so they
    // depend on this call.
    DESFileUtil::DefaultEncrypt(File("plain.txt"), File("enc.txt"));
    EXPECT_EQ(DESUtil::DefaultDecrypt(Read(File("enc.txt"))), "{\"Log\":true}");
    DESFileUtil::DefaultDecrypt(File("enc.txt"), File("dec.txt"));
    EXPECT_EQ(Read(File("dec.txt")), "{\"Log\":true}");
}

TEST_F(CipherFileTest, KeyAssetsAreReadByNameAndFollowChanges) {
    EXPECT_EQ(AESKey::DefaultKey(), kTestAesKey);
    EXPECT_EQ(AESKey::DefaultIV(), kTestAesIV);
    EXPECT_EQ(DESKey::Key(DESKey::DEFAULT_NAME), kTestDesKey);
    // An unknown name and a name with a path in it raise the same type, so callers need to catch
    // just CryptoException.
    EXPECT_THROW(AESKey::Key("NoSuchKey"), CryptoException);
    EXPECT_THROW(AESKey::Key("../AESKey"), CryptoException);
    keys.Write("AESKey", "another-16b-key!", kTestAesIV);
    auto file = keys.dir() / "AESKey.json";
    // Two writes in quick succession can bear the same time where the file system keeps coarse
    // stamps. Moving it five seconds ahead makes the change plain to a reader that compares times.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
    // The default key was already read at the top of this test, so a value kept from that first
    // read would fail here.
    EXPECT_EQ(AESKey::DefaultKey(), "another-16b-key!");
    // The key is a number and must be refused, not turned into the text "1".
    std::ofstream(keys.dir() / "Broken.json") << "{\"key\": 1}";
    EXPECT_THROW(AESKey::Key("Broken"), CryptoException);
}

TEST(CipherKeyAssetTest, TheShippedKeysHaveUsableLengths) {
    // The environment variable wins over the path fixed at build time, so a built test can run
    // against a source tree that lies elsewhere.
    const char* source = std::getenv("TESSEL_SOURCE_DIR");
    if (!source) source = TESSEL_SOURCE_DIR_BUILT;
    // The resources path belongs to the whole process, so it is saved here and put back at the end
    // for later tests. The checks between are EXPECT and not ASSERT, so that a failed one does not
    // return before the path is restored.
    std::string previous = engine::Application::resourcesPath();
    engine::Application::SetResourcesPath(std::string(source) + "/assets/Resources");
    const std::string aesKey = AESKey::DefaultKey();
    EXPECT_TRUE(aesKey.size() == 16 || aesKey.size() == 24 || aesKey.size() == 32);
    EXPECT_EQ(AESKey::DefaultIV().size(), 16u);
    EXPECT_EQ(
        AESUtil::Decrypt(AESUtil::Encrypt("x", aesKey, AESKey::DefaultIV()), aesKey, AESKey::DefaultIV()),
        "x");
    EXPECT_EQ(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt(std::string_view("x"))),
              "x");  // not a weak key
    // This also shows that the lookup really read the shipped asset and not a key left over from
    // the fixture tests.
    EXPECT_NE(aesKey, kTestAesKey);
    engine::Application::SetResourcesPath(previous);
}

// AddField is all the extension needs from a form. The vector keeps the order of the calls and
// would keep repeated names, so the test can look at fields by position.
struct RecordingForm {
    std::vector<std::pair<std::string, std::string>> fields;
    void AddField(const std::string& name, const std::string& value) { fields.emplace_back(name, value); }
};

TEST_F(CipherFileTest, FormFieldsAreEncipheredWithTheDefaultKey) {
    RecordingForm form;
    WWWFormAESExtention::AddFieldAES(form, "udid", "device-1");
    WWWFormAESExtention::AddFieldAESAll(form, "token", "abc");
    // The checks below index into the vector, so a wrong count must end the test here.
    ASSERT_EQ(form.fields.size(), 2u);
    // AddFieldAES leaves the name readable and enciphers the value; AddFieldAESAll enciphers both,
    // which is why its name has to be deciphered below.
    EXPECT_EQ(form.fields[0].first, "udid");
    EXPECT_EQ(AESUtil::Decrypt(form.fields[0].second, kTestAesKey, kTestAesIV), "device-1");
    EXPECT_EQ(AESUtil::Decrypt(form.fields[1].first, kTestAesKey, kTestAesIV), "token");
    EXPECT_EQ(AESUtil::Decrypt(form.fields[1].second, kTestAesKey, kTestAesIV), "abc");
}

}  // namespace
