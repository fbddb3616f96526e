/*
 * Ties an object's active state to one switch of the live client's configuration. Start applies
 * the switch and subscribes to changes, and OnDestroy ends that subscription.
 */
#include "client/services/NetControlBtn.h"

#include "client/Client.h"
#include "engine/core/GameObject.h"

namespace GameClient {

bool NetControlBtn::GetConfigByType(NetBtnType type) {
    Client* client = Client::Ins();
    if (!client) return false;
    const ClientConfig& config = client->Config();
    switch (type) {
        case NetBtnType::Feedback:
            return config.SupportFeedback;
        case NetBtnType::CDKey:
            return config.SupportCDKey;
        case NetBtnType::SNS:
            return config.SupportSNS;
    }
    return false;
}

void NetControlBtn::OnConfigChange() {
    gameObject()->SetActive(GetConfigByType(btnType));
}

void NetControlBtn::Start() {
    OnConfigChange();
    Client* client = Client::Ins();
    // Without a host the button has just been hidden and does not subscribe.
    if (!client) return;
    // The callback holds a reference instead of `this`, so a change reported after the button is
    // gone does nothing.
    engine::Ref<NetControlBtn> self(this);
    host_ = engine::Ref<Client>(client);
    token_ = client->Config().AddOnChange([self] {
        if (NetControlBtn* button = self.Get()) button->OnConfigChange();
    });
}

void NetControlBtn::OnDestroy() {
    // The token belongs to the remembered host's configuration, so the current host, which may be
    // another one, is not asked.
    if (Client* client = host_.Get()) client->Config().RemoveOnChange(token_);
}

void NetControlBtn::Describe(engine::Reflect<NetControlBtn>& r) {
    r.Base<engine::Behaviour>();
    r.Field("btnType", &NetControlBtn::btnType);
    r.Method("OnConfigChange", &NetControlBtn::OnConfigChange);
}

}  // namespace GameClient
