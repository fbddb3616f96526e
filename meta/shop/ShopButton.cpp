/*
 * Hides the shop entry at start when there is no client or purchases are unsupported.
 */
#include "meta/shop/ShopButton.h"

#include "client/Client.h"
#include "engine/core/GameObject.h"

void ShopButton::Start() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->Config().SupportIAP) gameObject()->SetActive(false);
}
