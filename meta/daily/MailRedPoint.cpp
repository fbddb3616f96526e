/*
 * Switches its own object on or off by the mail count, and serves as the game data's IMailRedPoint
 * from Awake until OnDestroy.
 */
#include "meta/daily/MailRedPoint.h"

#include "engine/core/GameObject.h"
#include "game-data/services/GameServices.h"
#include "meta/daily/MailInfoData.h"

void MailRedPoint::Awake() {
    Singleton<MailRedPoint>::Awake();
    GameServices::Register<IMailRedPoint>(this);
}

void MailRedPoint::OnDestroy() {
    // Withdrawn before the base teardown, so the registry does not keep this dying object.
    GameServices::Unregister<IMailRedPoint>(this);
    Singleton<MailRedPoint>::OnDestroy();
}

void MailRedPoint::SetRedPointState(bool active) {
    gameObject()->SetActive(active);
}

void MailRedPoint::Check() {
    SetRedPointState(MailInfoData::GetMailListCount() > 0);
}

void MailRedPoint::Describe(engine::Reflect<MailRedPoint>& r) {
    r.Base<engine::Behaviour>();
    r.Method("Check", &MailRedPoint::Check);
}
