#include "client/modules/AdsModule.h"

#include "client/Client.h"

namespace GameClient {

namespace {
bool AdRemoved() {
    Client* c = Client::Ins();
    return c && c->IAP().isADRemoved;
}
NativeModule* Native() {
    Client* c = Client::Ins();
    return c ? &c->Native() : nullptr;
}
}  // namespace

void AdsModule::Init(std::function<void()> cb) {
    cb();
    if (NativeModule* n = Native()) n->InitAds();
}

void AdsModule::ShowBanner(const std::string& placement) {
    if (AdRemoved()) return;
    if (NativeModule* n = Native()) n->ShowBannerAds(placement);
}

void AdsModule::HideBanner() {
    if (NativeModule* n = Native()) n->HideBannerAds();
}

bool AdsModule::IsVideoReady(const std::string& placement) {
    NativeModule* n = Native();
    return n && n->IsVideoAdsReady(placement);
}

void AdsModule::ShowVideo(const std::string& placement, Answer start, Answer finish) {
    if (NativeModule* n = Native()) n->ShowVideoAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowInter(const std::string& placement, Answer start, Answer finish) {
    if (AdRemoved()) return;
    if (NativeModule* n = Native()) n->ShowInterAds(placement, std::move(start), std::move(finish));
}

}  // namespace GameClient
