#include "client/modules/LoginModule.h"

#include "client/Client.h"
#include "client/modules/PalloPassLogin.h"
#include "client/services/PalloPassUI.h"

namespace GameClient {

void LoginModule::Init(std::function<void()> cb) {
    Client* c = Client::Ins();
    if (!c) {
        cb();
        return;
    }
    c->Native().RegisterEvent("User.Logout", [this](const JObject&) { DoLogout(); });
    ClientConfig& config = c->Config();
    if (!config.UsePallo && !PalloPassLogin::Username().empty()) config.UsePallo = true;
    if (!config.UsePallo) {
        cb();
        return;
    }
    PalloPassLogin::SetAppID(config.PalloAppID);
    // The reply may come after the host is gone (a restart): then nobody is told.
    engine::Ref<Client> self(c);
    PalloPassLogin::AutoLogin([self, cb = std::move(cb)](const JObject& data) {
        Client* host = self.Get();
        if (!host) return;
        host->Login().LoginData = data;
        cb();
        // The binding step comes after the start went on.
        if (!(data == nullptr) && !PalloPassLogin::isBindCard)
            if (Client* still = self.Get()) PalloPassUI::Show(still->Config().PalloAppID, nullptr, true);
    });
}

void LoginModule::Login(bool isAuto, std::function<void(const JObject&)> cb) {
    Client* c = Client::Ins();
    if (!c) return;
    if (c->Config().UsePallo) {
        PalloPassUI::Show(c->Config().PalloAppID, std::move(cb), false);
        return;
    }
    c->Native().Login(JObject{{"autoVisitor", isAuto}}, [cb = std::move(cb)](const JObject& answer) {
        if (cb) cb(answer);
    });
}

void LoginModule::Logout() {
    if (Client* c = Client::Ins()) c->Native().Logout();
}

void LoginModule::OpenUserCenter() {
    Client* c = Client::Ins();
    if (!c) return;
    if (c->Config().UsePallo) {
        PalloPassLogin::SetAppID(c->Config().PalloAppID);
        PalloPassLogin::OpenUserCenter();
        return;
    }
    c->Native().OpenUserCenter();
}

}  // namespace GameClient
