// tessel-client-config: enciphers the build values (a JSON object) into the "ClientConfig" asset with the
// key and IV of a DES key file ({"key", "iv"}), or with --check regenerates it and compares it with the
// committed asset (exit 1 when they differ).
//
//   tessel-client-config SOURCE.json DESKey.json ClientConfig.txt [--check]

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/json/JToken.h"
#include "framework/security/CryptoException.h"
#include "framework/security/DESUtil.h"

namespace {

bool ReadText(const char* path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    *out = text.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using Tessel::Data::Json::JObject;
    const bool check = argc == 5 && std::string(argv[4]) == "--check";
    if (argc != 4 && !check) {
        std::fprintf(stderr,
                     "usage: tessel-client-config SOURCE.json DESKey.json ClientConfig.txt [--check]\n");
        return 2;
    }
    std::string source, keyText;
    if (!ReadText(argv[1], &source) || !ReadText(argv[2], &keyText)) {
        std::fprintf(stderr, "tessel-client-config: cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    JObject values = JObject::OptParse(source, JObject(nullptr));
    JObject key = JObject::OptParse(keyText, JObject(nullptr));
    if (!values.IsValid() || !key.IsValid()) {
        std::fprintf(stderr, "tessel-client-config: the source and the key file must be JSON objects\n");
        return 2;
    }
    std::string cipher;
    try {
        // The clear text is the source as written, so the asset changes only when the source does.
        cipher = Tessel::Security::DESUtil::Encrypt(values.ToString(), key["key"].OptString(),
                                                    key["iv"].OptString());
    } catch (const Tessel::Security::CryptoException& e) {
        std::fprintf(stderr, "tessel-client-config: %s\n", e.what());
        return 2;
    }
    if (check) {
        std::string committed;
        if (!ReadText(argv[3], &committed) || committed != cipher) {
            std::fprintf(stderr, "tessel-client-config: %s is not the enciphered %s; run without --check\n",
                         argv[3], argv[1]);
            return 1;
        }
        return 0;
    }
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << cipher;
    return out ? 0 : 2;
}
