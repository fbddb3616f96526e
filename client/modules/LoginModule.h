#pragma once
// The module of account login. The host's own login, or the account service (PalloPassLogin) when the
// configuration's UsePallo is on or an account name is stored: then every start logs in again with the
// stored account, waiting for the reply (at most the request's 20 s), and asks for the identity-card
// binding once the start went on when the account has none bound.

#include <functional>

#include "client/BaseModule.h"
#include "framework/json/JToken.h"

namespace GameClient {

class LoginModule : public BaseModule {
public:
    using JObject = Tessel::Data::Json::JObject;

    /// The login data of the last login; absent when there is none.
    JObject LoginData{nullptr};

    void Init(std::function<void()> cb) override;
    /// With the account service, the account dialog (`cb` gets the login data, or absent when it closes
    /// without one); otherwise the host's "login" with {"autoVisitor": isAuto}.
    void Login(bool isAuto, std::function<void(const JObject&)> cb);
    void Logout();
    void OpenUserCenter();
    /// The host's "User.Logout": the game keeps playing with the login it has.
    void DoLogout() {}
};

}  // namespace GameClient
