#pragma once
// Enciphered fields for a web form: the value (and with AddFieldAESAll the field name too) replaced by its
// AES Base64 text under the default "AESKey" asset. Works with any form that has AddField(name, value).

#include <string>
#include <string_view>

#include "framework/security/AESKey.h"
#include "framework/security/AESUtil.h"

namespace Tessel::Security {

struct WWWFormAESExtention {
    template <class Form>
    static void AddFieldAES(Form& form, std::string_view field, std::string_view value) {
        form.AddField(std::string(field), AESUtil::Encrypt(value, AESKey::DefaultKey(), AESKey::DefaultIV()));
    }

    template <class Form>
    static void AddFieldAESAll(Form& form, std::string_view field, std::string_view value) {
        const std::string key = AESKey::DefaultKey();
        const std::string iv = AESKey::DefaultIV();
        form.AddField(AESUtil::Encrypt(field, key, iv), AESUtil::Encrypt(value, key, iv));
    }
};

}  // namespace Tessel::Security
