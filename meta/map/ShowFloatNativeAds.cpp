/*
 * Shows an advert over this object's rectangle after a delay and takes it away on disable. Start
 * stores the rectangle that ShowAds and HideAds both pass on or check, and `type` selects the
 * matching host call in each.
 */
#include "meta/map/ShowFloatNativeAds.h"

#include "client/Client.h"
#include "engine/world/Camera.h"

void ShowFloatNativeAds::Start() {
    _rect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    // On an object with a plain transform the cast gives null, so no wait is started and HideAds
    // does nothing.
    if (_rect) StartCoroutine(ShowLater());
}

engine::Coroutine ShowFloatNativeAds::ShowLater() {
    co_await engine::WaitForSeconds(waitTime);
    ShowAds();
}

void ShowFloatNativeAds::ShowAds() {
    GameClient::Client* client = GameClient::Client::Ins();
    engine::Camera* camera = engine::Camera::main();
    if (!client || !camera) return;
    if (type == NativeAdsType::NativeAds)
        client->Ads().ShowNative(_rect.Get(), camera, "");
    else if (type == NativeAdsType::FloatAds)
        client->Ads().ShowFloat(_rect.Get(), camera, "");
}

void ShowFloatNativeAds::HideAds() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!_rect || !client) return;
    // The type is read again here, so it must not change while an advert is up, or the hide call
    // goes to the other kind.
    if (type == NativeAdsType::NativeAds)
        client->Ads().HideNative();
    else if (type == NativeAdsType::FloatAds)
        client->Ads().HideFloat();
}

void ShowFloatNativeAds::OnDisable() {
    HideAds();
}

void ShowFloatNativeAds::Describe(engine::Reflect<ShowFloatNativeAds>& r) {
    r.Base<engine::Behaviour>();
    r.Field("waitTime", &ShowFloatNativeAds::waitTime).Field("type", &ShowFloatNativeAds::type);
    // StarsPopup sends messages under these two names as plain strings, so renaming one means
    // changing it there too.
    r.Method("ShowAds", &ShowFloatNativeAds::ShowAds).Method("HideAds", &ShowFloatNativeAds::HideAds);
}
