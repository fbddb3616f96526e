/*
 * Creates popup instances from a template and opens them with the caller's choice of background.
 * OpenPopup gets its parent from FindCanvas, which keeps the canvas in m_canvas and searches by
 * name again once that reference is empty. Opening another popup replaces the reference in
 * insPopup but does not destroy the earlier instance.
 */
#include "level-flow/PopupOpener.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "level-flow/Popup.h"
#include "level-flow/UITop.h"

void PopupOpener::Awake() {
    FindCanvas();
}

engine::Canvas* PopupOpener::FindCanvas() {
    if (engine::Canvas* canvas = m_canvas.Get()) return canvas;
    // The old canvas went with its scene: an opener on a persistent object looks again in each new scene.
    engine::GameObject* holder = engine::GameObject::Find("Canvas");
    m_canvas = holder ? holder->GetComponent<engine::Canvas>() : nullptr;
    return m_canvas.Get();
}

void PopupOpener::OpenPopup(bool isAddBg, bool addWinBg) {
    if (!isAddBg && addWinBg) {
        if (UITop* display = UITop::Ins())
            if (engine::GameObject* winBG = display->winBG.Get()) winBG->SetActive(true);
    }

    engine::Canvas* canvas = FindCanvas();
    if (!popupPrefab) {
        engine::Debug::LogError("PopupOpener on \"" + name() + "\": no popup template to open");
        return;
    }
    if (!canvas) engine::Debug::LogError("PopupOpener on \"" + name() + "\": no object named \"Canvas\"");

    // A missing canvas is logged but does not stop the popup, which is then created without a
    // parent.
    engine::GameObject* instance =
        engine::Instantiate(popupPrefab, canvas ? canvas->transform() : nullptr, false);
    if (!instance) return;
    insPopup = instance;
    instance->SetActive(true);

    // A template without a Popup component on its root is still shown, but gets no dimmed
    // background.
    if (auto* popup = instance->GetComponent<Popup>()) popup->Open(isAddBg);
}

void PopupOpener::Describe(engine::Reflect<PopupOpener>& r) {
    r.Base<IPopupOpener>();
    r.Field("popupPrefab", &PopupOpener::popupPrefab)
        .Field("insPopup", &PopupOpener::insPopup)
        .Field("m_canvas", &PopupOpener::m_canvas);
}
