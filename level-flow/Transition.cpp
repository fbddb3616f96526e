/*
 * Covers a scene change with a picture on a canvas of its own. LoadLevel creates the object, Awake
 * builds the canvas, and the RunFade coroutine shows the picture, loads the scene between two
 * timed halves and destroys the canvas. That destruction reaches OnDestroy, which releases the
 * loading flag shared with SceneTransition.
 */
#include "level-flow/Transition.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/resources/UResources.h"
#include "game-data/paths/PrefabPath.h"
#include "level-flow/SceneTransition.h"

Transition* Transition::LoadLevel(const std::string& level, float duration, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    // Adding the component runs Awake, which sets the canvas_ used further down.
    auto* transition = go->AddComponent<Transition>();
    transition->StartFade(level, duration, color);
    // Under the canvas the object survives the scene load with it; last, so it is drawn over the picture.
    if (engine::GameObject* canvas = transition->canvas_.Get()) {
        go->transform()->SetParent(canvas->transform(), false);
        go->transform()->SetAsLastSibling();
    }
    return transition;
}

void Transition::Awake() {
    engine::GameObject* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>(kCanvasName);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kCanvasSortingOrder;
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    scaler->Apply();
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    // RunFade has to go on after the load, and this object lives under the canvas, so the canvas
    // must outlast the old scene.
    engine::DontDestroyOnLoad(canvasObject);
    canvas_ = canvasObject;
    // The static reference lets other code find the current canvas, while canvas_ remembers which
    // one belongs to this transition.
    m_canvas = canvasObject;
}

void Transition::OnDestroy() {
    SceneTransition::isLoading = false;
    // Clears the shared reference only if it still points to this transition's canvas, so a newer
    // transition's canvas is left in place.
    if (m_canvas.Get() == canvas_.Get()) m_canvas.Reset();
}

void Transition::StartFade(const std::string& levelName, float seconds, engine::Color fadeColor) {
    StartCoroutine(RunFade(levelName, seconds, fadeColor), "RunFade");
}

engine::Coroutine Transition::WaitHalf() {
    // Both halves share this counter, so each one starts it from zero.
    time = 0;
    while (true) {
        if (time < halfDuration) {
            // Time is added before the wait. With a half of 0.5 s and frames of 0.2 s the counter
            // goes 0.2, 0.4, 0.6, and one more frame end follows, four waits in all.
            time += engine::Time::deltaTime();
            co_await engine::WaitForEndOfFrame();
        } else {
            co_await engine::WaitForEndOfFrame();
            break;
        }
    }
}

// The name is taken by value because the coroutine runs on after its caller has returned, when a
// reference could dangle.
engine::Coroutine Transition::RunFade(std::string levelName, float seconds, engine::Color) {
    level = levelName;
    duration = seconds;
    if (auto picture = UResources::Load<engine::Template>(PrefabPath::LoadingImage())) {
        if (engine::GameObject* canvas = canvas_.Get()) engine::Instantiate(picture, canvas->transform(), false);
    } else {
        // A missing picture is only logged; the scene change still goes ahead.
        engine::Debug::LogError(std::string("Transition: no loading picture at \"") + PrefabPath::LoadingImage() +
                                "\"");
    }
    // Must be set before the first WaitHalf, which compares against it.
    halfDuration = duration * 0.5f;
    co_await WaitHalf();

    // Whether a downloaded bundle holds the scene is asked first; the answer changes nothing here.
    UResources::ReqScene("_Scenes/" + level);
    engine::SceneManager::LoadScene(level);

    co_await WaitHalf();
    // The canvas takes this object with it; its destruction ends the change.
    if (engine::GameObject* canvas = canvas_.Get())
        engine::Destroy(canvas);
    else
        engine::Destroy(gameObject());
}

void Transition::Describe(engine::Reflect<Transition>& r) {
    r.Base<engine::Behaviour>();
    r.Field("level", &Transition::level)
        .Field("duration", &Transition::duration)
        .Field("time", &Transition::time)
        .Field("halfDuration", &Transition::halfDuration);
}
