#include "client/bridge/DesktopPanels.h"

#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localisation/LocalizedUtil.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusRoot.h"

namespace GameClient {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Tessel::Localization::LocalizedUtil;

engine::Ref<DesktopPanels>& Slot() {
    static engine::Ref<DesktopPanels> panels;
    return panels;
}

/// A child with a rect between the anchors (fractions of the parent), inset by `inset` reference pixels.
GameObject* Box(const std::string& name, engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                float inset = 0) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = RectTransform::Of(go->transform());
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    // Offsets are measured from the anchors, so the upper corner needs the negative value: an
    // inset of 6 gives (6, 6) and (-6, -6), a box smaller by 6 on every side.
    rt->SetOffsetMin({inset, inset});
    rt->SetOffsetMax({-inset, -inset});
    return go;
}

engine::Image* Fill(GameObject* go, Color color, bool takesTouches) {
    auto* image = go->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = takesTouches;
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                    const std::string& text, int size) {
    GameObject* go = Box(name, parent, anchorMin, anchorMax);
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = Color::white();
    label->alignment = engine::TextAnchor::MiddleCenter;
    // A label lies over its button's image; as a touch target it would be hit in the image's
    // place.
    label->raycastTarget = false;
    return label;
}

/// Makes `panel` a screen of its own for the focus navigation, over every screen of the game.
Tessel::Focus::FocusRoot* FocusScreen(GameObject* panel) {
    auto* root = panel->AddComponent<Tessel::Focus::FocusRoot>();
    root->PriorityLevel = DesktopPanels::kFocusPriority;
    return root;
}

void AddButton(const std::string& name, engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
               Color color, const std::string& text, Tessel::Focus::FocusRoot* root,
               std::function<void()> onClick) {
    GameObject* go = Box(name, parent, anchorMin, anchorMax);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = Fill(go, color, true);
    button->onClick.AddListener(std::move(onClick));
    Label("Text", go->transform(), {0, 0}, {1, 1}, text, 44);
    go->AddComponent<Tessel::Focus::FocusItem>()->Root = root;
}

std::string SecondsLeft(float seconds) {
    // Rounded up, so 4.98 shows "5" and 0.2 still shows "1"; "0" appears only when the time is
    // used up. The clamp keeps an overshoot from showing a negative number.
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, seconds))));
}

}  // namespace

DesktopPanels* DesktopPanels::Get() {
    if (DesktopPanels* panels = Slot().Get()) return panels;
    // Without a world there is nothing to build in, so callers must handle null; the host then
    // treats an advert as played and an order as bought. The slot itself is filled by Awake, not
    // here.
    if (!engine::World::HasCurrent()) return nullptr;
    GameObject* root = GameObject::CreateWith<RectTransform>(kRootName);
    engine::DontDestroyOnLoad(root);
    return root->AddComponent<DesktopPanels>();
}

void DesktopPanels::Awake() {
    Slot() = engine::Ref<DesktopPanels>(this);
    GameObject* root = gameObject();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Font sizes, insets and the banner height are in units of this resolution. Most boxes are
    // placed by anchors, as fractions of their parent, and follow the screen's shape.
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    scaler->Apply();
    root->AddComponent<engine::GraphicRaycaster>();
    // The banner first: the advert and the dialog are drawn over it.
    BuildBanner();
    BuildAdvert();
    BuildPurchase();
}

void DesktopPanels::BuildAdvert() {
    GameObject* panel = Box("Advert", transform(), {0, 0}, {1, 1});
    // The panel takes every touch: nothing under a playing advert can be pressed.
    Fill(panel, {0.08f, 0.1f, 0.16f, 1}, true);
    // A made-up product card, so that the stand-in looks like the adverts it stands for.
    GameObject* card = Box("Card", panel->transform(), {0.12f, 0.22f}, {0.88f, 0.78f});
    Fill(card, {0.2f, 0.24f, 0.36f, 1}, false);
    const Color tiles[] = {{0.91f, 0.3f, 0.24f, 1}, {0.95f, 0.61f, 0.07f, 1}, {0.18f, 0.8f, 0.44f, 1},
                           {0.2f, 0.6f, 0.86f, 1},  {0.61f, 0.35f, 0.71f, 1}, {0.95f, 0.77f, 0.06f, 1}};
    for (int i = 0; i < 6; ++i) {
        // Six tiles 0.13 wide at steps of 0.15 leave gaps of 0.02 and equal margins: the first
        // starts at 0.06 and the last ends at 0.94.
        const float x = 0.06f + 0.15f * static_cast<float>(i);
        Fill(Box("Tile" + std::to_string(i), card->transform(), {x, 0.08f}, {x + 0.13f, 0.3f}), tiles[i],
             false);
    }
    advertTitle_ = Label("Title", panel->transform(), {0, 0.55f}, {1, 0.7f}, "", 72);
    advertCount_ = Label("Count", panel->transform(), {0, 0.4f}, {1, 0.55f}, "", 120);
    AddButton("Close", panel->transform(), {0.8f, 0.92f}, {0.97f, 0.98f}, {0.45f, 0.45f, 0.5f, 1},
              LocalizedUtil::t("DesktopHost_AdvertClose"), FocusScreen(panel),
              [self = engine::Ref<DesktopPanels>(this)] {
                  if (DesktopPanels* p = self.Get()) p->CloseAdvert();
              });
    panel->SetActive(false);
    advert_ = panel;
}

void DesktopPanels::BuildBanner() {
    GameObject* strip = GameObject::CreateWith<RectTransform>("Banner", transform());
    auto* rt = RectTransform::Of(strip->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0});
    // Both anchors and the pivot lie on the bottom edge, so the strip spans the width and its
    // offsets alone set the height, from 0 to kBannerHeight.
    rt->SetPivot({0.5f, 0});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, kBannerHeight});
    // No graphic of the strip is a touch target: the game under it plays as if it were not there.
    Fill(strip, {0.95f, 0.75f, 0.2f, 0.85f}, false);
    Label("Text", strip->transform(), {0, 0}, {1, 1}, LocalizedUtil::t("DesktopHost_Banner"), 48);
    strip->SetActive(false);
    banner_ = strip;
}

void DesktopPanels::BuildPurchase() {
    GameObject* dim = Box("Purchase", transform(), {0, 0}, {1, 1});
    Fill(dim, {0, 0, 0, 0.6f}, true);
    GameObject* frame = Box("Frame", dim->transform(), {0.1f, 0.33f}, {0.9f, 0.67f});
    Fill(frame, {0.93f, 0.93f, 0.9f, 1}, true);
    // Label makes white text, which the light frame would swallow, so the texts on it get dark
    // colours afterwards.
    Label("Title", frame->transform(), {0, 0.8f}, {1, 0.97f}, LocalizedUtil::t("DesktopHost_Purchase"), 56)
        ->color = {0.2f, 0.2f, 0.25f, 1};
    purchaseName_ = Label("Name", frame->transform(), {0, 0.62f}, {1, 0.8f}, "", 52);
    purchasePrice_ = Label("Price", frame->transform(), {0, 0.46f}, {1, 0.62f}, "", 60);
    Label("Note", frame->transform(), {0, 0.32f}, {1, 0.46f}, LocalizedUtil::t("DesktopHost_NoMoney"), 40)
        ->color = {0.45f, 0.2f, 0.2f, 1};
    purchaseName_->color = {0.1f, 0.1f, 0.15f, 1};
    purchasePrice_->color = {0.1f, 0.35f, 0.15f, 1};
    engine::Ref<DesktopPanels> self(this);
    Tessel::Focus::FocusRoot* root = FocusScreen(dim);
    // The buttons are children of `dim`, not of the frame, so their anchors are fractions of the
    // whole screen: 0.35 to 0.4 lies just inside the frame's lower edge at 0.33. They are created
    // after the frame and therefore drawn over it. Sharing one root puts both on the same focus
    // screen.
    AddButton("Buy", dim->transform(), {0.55f, 0.35f}, {0.85f, 0.4f}, {0.2f, 0.6f, 0.3f, 1},
              LocalizedUtil::t("DesktopHost_Buy"), root, [self] {
                  if (DesktopPanels* p = self.Get()) p->Buy();
              });
    AddButton("Cancel", dim->transform(), {0.15f, 0.35f}, {0.45f, 0.4f}, {0.6f, 0.3f, 0.3f, 1},
              LocalizedUtil::t("DesktopHost_Cancel"), root, [self] {
                  if (DesktopPanels* p = self.Get()) p->Cancel();
              });
    dim->SetActive(false);
    purchase_ = dim;
}

void DesktopPanels::ShowAdvert(const std::string& title, float seconds, std::function<void(bool)> done) {
    // An advert still open ends as unwatched first. Otherwise its callback would be overwritten
    // below and its caller would never hear of the finish.
    EndAdvert(false);
    GameObject* panel = advert_.Get();
    if (!panel) {
        if (done) done(false);
        return;
    }
    advertDone_ = std::move(done);
    advertLeft_ = seconds;
    if (engine::Text* t = advertTitle_.Get()) t->text = title;
    if (engine::Text* count = advertCount_.Get()) count->text = SecondsLeft(seconds);
    // Whichever of advert and dialog is shown last comes out on top.
    panel->transform()->SetAsLastSibling();
    panel->SetActive(true);
}

bool DesktopPanels::AdvertShown() const {
    GameObject* panel = advert_.Get();
    return panel && panel->activeSelf();
}

void DesktopPanels::CloseAdvert() {
    EndAdvert(false);
}

void DesktopPanels::EndAdvert(bool watched) {
    if (GameObject* panel = advert_.Get()) panel->SetActive(false);
    // Taken out first: the callback may open the next advert.
    std::function<void(bool)> done = std::move(advertDone_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // close then finds no callback to run.
    advertDone_ = nullptr;
    if (done) done(watched);
}

void DesktopPanels::Update() {
    if (!AdvertShown()) return;
    // Unscaled time keeps the advert running while the game's time scale is 0.
    advertLeft_ -= engine::Time::unscaledDeltaTime();
    if (engine::Text* count = advertCount_.Get()) count->text = SecondsLeft(advertLeft_);
    // A little slack so that 5 s of 1/60 s frames end on the 300th frame, not the 301st.
    if (advertLeft_ <= 1e-4f) EndAdvert(true);
}

// The placement changes nothing on screen; the host keeps it in its own bannerPlacement.
void DesktopPanels::SetBanner(bool shown, const std::string& placement) {
    (void)placement;
    if (GameObject* strip = banner_.Get()) strip->SetActive(shown);
}

bool DesktopPanels::BannerShown() const {
    GameObject* strip = banner_.Get();
    return strip && strip->activeSelf();
}

// Reads "left|top|width|height" as fractions of the screen, measured from the top left:
// "0.1|0.2|0.5|0.3" is valid. On failure `out` may be partly written, so callers must not use it.
bool DesktopPanels::ParseArea(const std::string& area, float out[4]) {
    std::istringstream in(area);
    std::string part;
    int n = 0;
    while (std::getline(in, part, '|')) {
        if (n == 4 || part.empty()) return false;
        size_t used = 0;
        float value = 0;
        try {
            value = std::stof(part, &used);
        } catch (const std::exception&) {
            return false;
        }
        // stof stops at the first character it cannot use, so "0.5x" is caught by its length. It
        // also accepts "nan" and "inf", which the second test turns away.
        if (used != part.size() || !std::isfinite(value)) return false;
        out[n++] = value;
    }
    // getline yields no empty last field, so "0|0|1|1|" would pass as four values without the
    // check for a trailing bar.
    if (n != 4 || (!area.empty() && area.back() == '|')) return false;
    const float left = out[0], top = out[1], width = out[2], height = out[3];
    // The slack lets an area that ends exactly at the edge pass despite float rounding in the sum.
    return left >= 0 && top >= 0 && width > 0 && height > 0 && left + width <= 1.0001f &&
           top + height <= 1.0001f;
}

GameObject* DesktopPanels::Placeholder(const std::string& kind) {
    // `kind` is the object's name under the root, so it must differ from "Banner", "Advert" and
    // "Purchase", or one of those would be taken for the placeholder.
    engine::Transform* found = transform()->Find(kind);
    return found ? found->gameObject() : nullptr;
}

bool DesktopPanels::ShowPlaceholder(const std::string& kind, const std::string& area) {
    float a[4];
    if (!ParseArea(area, a)) {
        engine::Debug::LogWarning("[DesktopHost] " + kind + " advert area \"" + area +
                                  "\" is not on the screen");
        // A frame left from an earlier valid area is hidden too, so it does not stay at the old
        // place.
        HidePlaceholder(kind);
        return false;
    }
    GameObject* frame = Placeholder(kind);
    if (!frame) {
        frame = GameObject::CreateWith<RectTransform>(kind, transform());
        // A frame with a hollow middle; like the banner it takes no touches.
        Fill(frame, {0.2f, 0.8f, 0.9f, 1}, false);
        Fill(Box("Inside", frame->transform(), {0, 0}, {1, 1}, 6), {0.1f, 0.2f, 0.25f, 0.7f}, false);
        Label("Text", frame->transform(), {0, 0}, {1, 1}, "", 36);
    }
    auto* rt = RectTransform::Of(frame->transform());
    // The area counts down from the top while anchors count up from the bottom. "0.1|0.2|0.5|0.3"
    // gives a minimum of (0.1, 0.5) and a maximum of (0.6, 0.8).
    rt->SetAnchorMin({a[0], 1 - a[1] - a[3]});
    rt->SetAnchorMax({a[0] + a[2], 1 - a[1]});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    if (engine::Transform* t = frame->transform()->Find("Text"))
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text = kind + " " + area;
    // Under the advert and the dialog, which keep the last places.
    frame->transform()->SetSiblingIndex(1);
    frame->SetActive(true);
    return true;
}

void DesktopPanels::HidePlaceholder(const std::string& kind) {
    if (GameObject* frame = Placeholder(kind)) frame->SetActive(false);
}

void DesktopPanels::ShowPurchase(const std::string& name, const std::string& price,
                                 std::function<void(bool)> done) {
    // A dialog still open counts as cancelled, so its order gets an answer before the new callback
    // takes its place.
    EndPurchase(false);
    GameObject* dialog = purchase_.Get();
    if (!dialog) {
        if (done) done(false);
        return;
    }
    purchaseDone_ = std::move(done);
    if (engine::Text* t = purchaseName_.Get()) t->text = name;
    if (engine::Text* t = purchasePrice_.Get()) t->text = price;
    dialog->transform()->SetAsLastSibling();
    dialog->SetActive(true);
}

bool DesktopPanels::PurchaseShown() const {
    GameObject* dialog = purchase_.Get();
    return dialog && dialog->activeSelf();
}

void DesktopPanels::Buy() {
    EndPurchase(true);
}

void DesktopPanels::Cancel() {
    EndPurchase(false);
}

void DesktopPanels::EndPurchase(bool bought) {
    if (GameObject* dialog = purchase_.Get()) dialog->SetActive(false);
    // Taken out before the call, as in EndAdvert: if the callback opens another dialog, clearing
    // the member afterwards would lose the new callback.
    std::function<void(bool)> done = std::move(purchaseDone_);
    purchaseDone_ = nullptr;
    if (done) done(bought);
}

void DesktopPanels::Describe(engine::Reflect<DesktopPanels>& r) {
    r.Base<engine::Behaviour>();
    // The three button actions are registered by name; they take no arguments and run the same
    // path as a click.
    r.Method("CloseAdvert", &DesktopPanels::CloseAdvert)
        .Method("Buy", &DesktopPanels::Buy)
        .Method("Cancel", &DesktopPanels::Cancel);
}

}  // namespace GameClient
