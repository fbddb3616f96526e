/*
 * Runs a popup from Open to its destruction. Open stores in _addBg whether the popup has a dimmed
 * background of its own, and Close reads that flag to choose between fading this background and
 * hiding the one UITop holds. Close only starts the ending: the coroutine destroys the objects
 * after the delay, so the fade and the closing animation have time to show.
 */
#include "level-flow/Popup.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level-flow/UITop.h"

namespace {

// Packs the colour as 0xRRGGBBAA, clamping each channel and rounding it to the nearest byte. Alpha
// 0.6 gives 153.5, cut to 153 (0x99), so the default colour becomes 0x0A0A0A99.
uint32_t Rgba8(engine::Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

// Looks on the popup itself, then on its first child only. Null means that Close goes on without
// an animation.
engine::Animator* PopupAnimator(engine::GameObject* popup) {
    if (auto* animator = popup->GetComponent<engine::Animator>()) return animator;
    engine::Transform* first = popup->transform()->GetChild(0);
    return first ? first->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

void SetWinBackground(bool shown) {
    UITop* display = UITop::Ins();
    if (!display) return;
    if (engine::GameObject* winBG = display->winBG.Get()) winBG->SetActive(shown);
}

}  // namespace

void Popup::Open(bool isAddBg) {
    _addBg = isAddBg;
    if (isAddBg) AddBackground();
}

void Popup::AddBackground() {
    // One background per popup: a second one would stay behind after the popup went.
    if (engine::GameObject* old = m_background.Get()) engine::Destroy(old);

    auto texture = engine::Texture2D::Solid(1, 1, Rgba8(backgroundColor));
    auto sprite = engine::Sprite::FromTexture(texture, 1);
    sprite->pivot = {0.5f, 0.5f};

    engine::GameObject* background = engine::GameObject::CreateWith<engine::RectTransform>(kBackgroundName);
    auto* image = background->AddComponent<engine::Image>();
    image->sprite = sprite;
    m_background = background;

    // The zero-length fade makes the image transparent at once, so the next one starts from 0.
    // Ending at 1 still leaves a dimmed picture, because the colour's own alpha is in the texture.
    image->CrossFadeAlpha(0, 0, false);
    image->CrossFadeAlpha(1, kBackgroundFadeIn, false);

    auto* rect = static_cast<engine::RectTransform*>(background->transform());
    rect->SetLocalScale({1, 1, 1});
    rect->SetSizeDelta({kBackgroundWidth, kBackgroundHeight});
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* parent = canvas ? canvas->transform() : transform()->parent();
    if (!canvas) engine::Debug::LogError("Popup: no object named \"Canvas\" for the popup background");
    rect->SetParent(parent, false);
    // Taking the popup's index moves the popup up by one: with the popup at 3, the background gets
    // 3 and the popup 4. This needs both under the same parent, so it comes after SetParent.
    rect->SetSiblingIndex(transform()->GetSiblingIndex());
}

void Popup::RemoveBackground() {
    engine::GameObject* background = m_background.Get();
    if (!background) return;
    if (auto* image = background->GetComponent<engine::Image>())
        image->CrossFadeAlpha(0, kBackgroundFadeOut, false);
}

void Popup::Close() {
    // A popup without its own background always hides the display's one, whether or not it showed it.
    if (!_addBg) SetWinBackground(false);

    engine::Animator* animator = PopupAnimator(gameObject());
    // The state check keeps a second Close from restarting an animation that is already closing.
    if (animator && animator->GetCurrentStateName() == "Open") animator->Play("Close");

    if (_addBg) RemoveBackground();
    StartCoroutine(RunPopupDestroy(), "RunPopupDestroy");
}

engine::Coroutine Popup::RunPopupDestroy() {
    co_await engine::WaitForSeconds(kDestroyDelay);
    if (engine::GameObject* background = m_background.Get()) engine::Destroy(background);
    engine::Destroy(gameObject());
}

void Popup::OnDestroy() {
    // The background is parented beside the popup, not under it, so destroying the popup alone
    // would leave it on the screen.
    if (engine::GameObject* background = m_background.Get()) engine::Destroy(background);
}

void Popup::Describe(engine::Reflect<Popup>& r) {
    r.Base<IPopup>();
    r.Field("backgroundColor", &Popup::backgroundColor)
        .Field("m_background", &Popup::m_background)
        .Field("_addBg", &Popup::_addBg);
    r.Method("Open", &Popup::Open)
        .Method("Close", &Popup::Close)
        .Method("AddBackground", &Popup::AddBackground)
        .Method("RemoveBackground", &Popup::RemoveBackground)
        .Method("RunPopupDestroy", &Popup::RunPopupDestroy);
}
