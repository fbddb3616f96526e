/*
 * Places a score on the UI canvas over a point in the world and removes it after a short time.
 * Awake picks up the canvas and camera, which SetScoreAndColor needs to convert the position, so
 * it must run first; the coroutine then destroys the object.
 */
#include "level-flow/CookieScoreText.h"

#include <string>

#include "board/services/JustForGetCamera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void CookieScoreText::Awake() {
    JustForGetCamera* holder = JustForGetCamera::Ins();
    if (!holder) return;
    if (engine::Canvas* ui = holder->uiCanvas.Get()) {
        transform()->SetParent(ui->transform(), true);
        canvas = ui;
    }
    mainCamera = holder->mainCamera;
    // Replaces the placement kept by the reparenting above; SetScoreAndColor moves the text to its
    // real position.
    transform()->SetLocalPosition(engine::Vector3::zero());
    transform()->SetLocalScale(engine::Vector3::one());
}

void CookieScoreText::SetScoreAndColor(int score, engine::Vector3 pos) {
    engine::Camera* camera = mainCamera.Get();
    engine::Canvas* ui = canvas.Get();
    // Without a camera or canvas the text stays where it is, but still shows the score and still
    // removes itself.
    if (camera && ui) {
        engine::Vector3 screen = camera->WorldToScreenPoint(pos);
        engine::Vector3 onCanvas = ui->ScreenToWorld({screen.x, screen.y});
        engine::Vector3 local = ui->transform()->InverseTransformPoint(onCanvas);
        // Flattens the point onto the canvas plane.
        local.z = 0;
        if (transform()->parent() == ui->transform())
            transform()->SetLocalPosition(local);
        else
            transform()->SetPosition(onCanvas);
    }
    if (engine::Text* label = scoreText.Get()) label->text = std::to_string(score);
    if (engine::GameObject* shown = textObj.Get()) shown->SetActive(true);
    StartCoroutine(DestorySelf(), "DestorySelf");
}

engine::Coroutine CookieScoreText::DestorySelf() {
    co_await engine::WaitForSeconds(DestoryTime);
    engine::Destroy(gameObject());
}

void CookieScoreText::Describe(engine::Reflect<CookieScoreText>& r) {
    r.Base<ICookieScoreText>();
    r.Field("scoreText", &CookieScoreText::scoreText).Field("textObj", &CookieScoreText::textObj);
    r.Field("DestoryTime", &CookieScoreText::DestoryTime).Field("canvas", &CookieScoreText::canvas);
    r.Field("mainCamera", &CookieScoreText::mainCamera);
    r.Method("DestorySelf", &CookieScoreText::DestorySelf);
}
