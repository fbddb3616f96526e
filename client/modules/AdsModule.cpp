/*
 * Passes advert requests on to the host's NativeModule and runs the house ads through PalloAds.
 * Each host call looks the client up afresh and does nothing when there is none. Adverts placed
 * over a UI rectangle first have it turned into a text of screen fractions. House ads depend on
 * palloAds_, which Ready makes in TV mode, so Ready has to run before they can show.
 */
#include "client/modules/AdsModule.h"

#include "client/Client.h"
#include "client/services/PalloAdDialog.h"
#include "client/services/PalloAds.h"
#include "client/services/WaitTip.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "framework/json/NumberText.h"
#include "level-flow/CommonTip.h"

namespace GameClient {

namespace {
// Without a client this is false, but then Native() is null too and nothing is sent.
bool AdRemoved() {
    Client* c = Client::Ins();
    return c && c->IAP().isADRemoved;
}
NativeModule* Native() {
    Client* c = Client::Ins();
    return c ? &c->Native() : nullptr;
}

// Both branches give fractions of the screen with y growing upwards; GetCornerInfo turns y round.
engine::Vector2 Viewport(engine::Vector3 world, const engine::Camera* camera) {
    if (camera) {
        engine::Vector3 v = camera->ScreenToViewportPoint(camera->WorldToScreenPoint(world));
        return {v.x, v.y};
    }
    // An overlay canvas: world units are screen pixels.
    return {world.x / static_cast<float>(engine::Screen::width()),
            world.y / static_cast<float>(engine::Screen::height())};
}

/// The area text of `rect`, or empty (logged) when there is no rectangle.
std::string Area(const engine::RectTransform* rect, const engine::Camera* camera, const char* operation) {
    if (!rect) {
        engine::Debug::LogError(std::string("[AdModule]:") + operation + " Rect is NULL");
        return {};
    }
    // This text contains three bars whatever the numbers are, so callers can take an empty text to
    // mean a missing rectangle.
    return AdsModule::GetCornerInfo(*rect, camera);
}
}  // namespace

// Two opposite corners are enough. A top left of (0.25, 0.875) and a bottom right of (0.75, 0.625)
// give "0.25|0.125|0.5|0.25": the top is 1 - 0.875, and the height is 0.875 - 0.625.
std::string AdsModule::GetCornerInfo(const engine::RectTransform& rect, const engine::Camera* camera) {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const engine::Vector2 topLeft = Viewport(corners[1], camera);
    const engine::Vector2 bottomRight = Viewport(corners[3], camera);
    using Tessel::Data::Json::NumberText;
    return NumberText::Format(topLeft.x) + "|" + NumberText::Format(1 - topLeft.y) + "|" +
           NumberText::Format(bottomRight.x - topLeft.x) + "|" +
           NumberText::Format(topLeft.y - bottomRight.y);
}

void AdsModule::ShowNative(const engine::RectTransform* rect, const engine::Camera* camera,
                           const std::string& placement) {
    // Worked out before the ad-removal test, so a missing rectangle is logged even for a player
    // who owns ad removal.
    std::string area = Area(rect, camera, "ShowNative");
    if (area.empty() || AdRemoved()) return;
    if (NativeModule* n = Native()) n->ShowNativeAds(placement, area);
}

void AdsModule::HideNative() {
    if (NativeModule* n = Native()) n->HideNativeAds();
}

// Unlike ShowNative, this and ShowBox do not consult AdRemoved.
void AdsModule::ShowFloat(const engine::RectTransform* rect, const engine::Camera* camera,
                          const std::string& placement) {
    std::string area = Area(rect, camera, "ShowFloat");
    if (area.empty()) return;
    if (NativeModule* n = Native()) n->ShowFloatAds(placement, area);
}

void AdsModule::HideFloat() {
    if (NativeModule* n = Native()) n->HideFloatAds();
}

void AdsModule::ShowBox(const engine::RectTransform* rect, const engine::Camera* camera,
                        const std::string& placement) {
    std::string area = Area(rect, camera, "ShowBox");
    if (area.empty()) return;
    if (NativeModule* n = Native()) n->ShowBoxAds(placement, area);
}

void AdsModule::HideBox() {
    if (NativeModule* n = Native()) n->HideBoxAds();
}

void AdsModule::Init(std::function<void()> cb) {
    // `cb` must hold a function: calling an empty std::function throws, and InitAds would not be
    // reached.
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
    // Without a client neither callback runs, so a caller should not wait on `finish` alone.
    if (NativeModule* n = Native()) n->ShowVideoAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowInter(const std::string& placement, Answer start, Answer finish) {
    if (AdRemoved()) return;
    if (NativeModule* n = Native()) n->ShowInterAds(placement, std::move(start), std::move(finish));
}

// ---- house ads ----

namespace {
bool TVMode() {
    Client* c = Client::Ins();
    return c && c->Config().TVMode;
}
}  // namespace

// Outside TV mode palloAds_ stays null, and the methods below test for that.
void AdsModule::Ready() {
    if (!TVMode()) return;
    palloAds_ = std::make_shared<PalloAds>();
    palloAds_->Init();
}

void AdsModule::ShowPalloAd(std::function<void(bool)> onReward) {
    // Returns without calling `onReward`, unlike a failed fetch.
    if (!TVMode() || !palloAds_) return;
    // An ad whose reward was already claimed is not shown again; it falls through to a new fetch.
    if (palloAds_->AdInfo && !palloAds_->AdInfo->IsRewarded) {
        PalloAdDialog::Show(std::move(onReward));
        return;
    }
    UI::WaitTip::Show();
    palloAds_->GetAd([onReward = std::move(onReward)](
                         bool ok, const std::shared_ptr<GameClient::PalloAdInfo>&, const std::string& error) {
        // Hidden before the result is looked at, so the overlay goes away on success and on
        // failure.
        UI::WaitTip::Hide();
        if (ok) {
            PalloAdDialog::Show(onReward);
            return;
        }
        CommonTip::Show(error);
        if (onReward) onReward(false);
    });
}

void AdsModule::ClosePalloAd() {
    // Nobody waits for this fetch, so it passes no completion and shows no overlay.
    if (TVMode() && palloAds_) palloAds_->GetAd(nullptr);
}

bool AdsModule::IsPalloAdReady() {
    return palloAds_ && palloAds_->IsShow();
}

// The return type is qualified because inside this class the plain name PalloAdInfo means this
// method, not the type.
std::shared_ptr<GameClient::PalloAdInfo> AdsModule::PalloAdInfo() const {
    return palloAds_ ? palloAds_->AdInfo : nullptr;
}

}  // namespace GameClient
