#pragma once
// The module of account login, in its first form: it keeps the login data the host gave with its answer to
// "init" and finishes its start at once; the account service comes later.

#include "client/BaseModule.h"
#include "framework/json/JToken.h"

namespace GameClient {

class LoginModule : public BaseModule {
public:
    /// The login data of the last login; absent when there is none.
    Tessel::Data::Json::JObject LoginData{nullptr};

    void Init(std::function<void()> cb) override { cb(); }
};

}  // namespace GameClient
