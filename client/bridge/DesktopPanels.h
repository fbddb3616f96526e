#pragma once
// What the desktop host shows of the adverts and purchases a phone's host would draw: a full-screen advert
// panel ("DesktopHost/Advert", closed early by "DesktopHost/Advert/Close"), a banner strip at the foot of
// the screen ("DesktopHost/Banner") that takes no touches, framed placeholders of native, float and box
// adverts ("DesktopHost/Native", ".../Float", ".../Box") and the sandbox purchase dialog
// ("DesktopHost/Purchase" with ".../Buy" and ".../Cancel").
//
// The panels live on a persistent root "DesktopHost" with an overlay canvas drawn over every other canvas.
// Adverts count down on the unscaled clock (virtual in headless runs), so a paused game still sees its
// video end. Each `done` callback runs at most once; an advert or dialog replaced by a new one ends as
// closed or cancelled.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace GameClient {

class DesktopPanels : public engine::Behaviour {
public:
    static constexpr const char* kRootName = "DesktopHost";
    static constexpr int kSortingOrder = 30000;  // over the scene change's canvas too
    static constexpr float kBannerHeight = 150;  // reference pixels of the 1080 x 1920 layout
    /// The advert panel and the purchase dialog are focus screens above every screen of the game.
    static constexpr int kFocusPriority = 1000;

    /// The panels of this run, made on first use (null without a world to make them in).
    static DesktopPanels* Get();

    /// Opens the advert panel for `seconds` of unscaled time. `done(true)` when the time ran out,
    /// `done(false)` when the close button was pressed or another advert took the panel.
    void ShowAdvert(const std::string& title, float seconds, std::function<void(bool watched)> done);
    bool AdvertShown() const;

    void SetBanner(bool shown, const std::string& placement);
    bool BannerShown() const;

    /// Shows the framed placeholder `kind` ("Native", "Float" or "Box") over the screen area "left|top|
    /// width|height" (fractions of the screen, top measured from the top). False, with nothing shown,
    /// for an area that is not four numbers inside the screen.
    bool ShowPlaceholder(const std::string& kind, const std::string& area);
    void HidePlaceholder(const std::string& kind);

    /// Opens the sandbox purchase dialog; `done(true)` for Buy, `done(false)` for Cancel or when another
    /// purchase took the dialog.
    void ShowPurchase(const std::string& name, const std::string& price,
                      std::function<void(bool bought)> done);
    bool PurchaseShown() const;

    /// Reads "l|t|w|h" into fractions; false unless all four are finite and the rectangle lies within the
    /// screen with a positive size.
    static bool ParseArea(const std::string& area, float out[4]);

    void Awake() override;
    void Update() override;
    static void Describe(engine::Reflect<DesktopPanels>& r);

    // Buttons (bound by code; public for calls by name).
    void CloseAdvert();
    void Buy();
    void Cancel();

private:
    void EndAdvert(bool watched);
    void EndPurchase(bool bought);
    void BuildAdvert();
    void BuildBanner();
    void BuildPurchase();
    engine::GameObject* Placeholder(const std::string& kind);

    engine::Ref<engine::GameObject> advert_, banner_, purchase_;
    engine::Ref<engine::Text> advertTitle_, advertCount_, purchaseName_, purchasePrice_;
    std::function<void(bool)> advertDone_, purchaseDone_;
    float advertLeft_ = 0;
};

}  // namespace GameClient
