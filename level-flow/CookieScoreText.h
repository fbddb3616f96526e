#pragma once
// CookieScoreText: the floating score over a destroyed piece
// ("Prefabs/PlayScene/CookieScore/CookieScore<Colour>" templates, one per piece colour). When it is made it
// moves under the Play scene's UI canvas; the piece then gives it its points and its board position, and it
// goes by itself after DestoryTime seconds.

#include "board/services/ICookieScoreText.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

class CookieScoreText : public ICookieScoreText {
public:
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::GameObject> textObj;  // shown with the score
    float DestoryTime = 0.5f;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> mainCamera;

    /// Moves under JustForGetCamera's UI canvas (keeping its world placement), takes that canvas and the main
    /// camera, and stands at the canvas's origin at scale one. Without the holder it stays where it was made.
    void Awake() override;
    /// Stands over the board point `pos` (through the main camera to the screen, and from the screen onto
    /// the canvas), shows `score` and starts DestorySelf.
    void SetScoreAndColor(int score, engine::Vector3 pos) override;
    /// Waits DestoryTime seconds, then destroys its object.
    engine::Coroutine DestorySelf();

    static void Describe(engine::Reflect<CookieScoreText>& r);
};
