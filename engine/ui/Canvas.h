#pragma once
// Canvas: the root of a tree of UI objects drawn on the screen. A root canvas (or a nested one with
// `overrideSorting`) is drawn on its own, ordered by `sortingOrder` and then by hierarchy order; camera
// canvases draw before overlay canvases, which draw over everything.
//
// Screen-space overlay: the canvas's world space is screen pixels (origin bottom left); its rect covers the
// screen divided by `scaleFactor`. Screen-space camera: the canvas stands `planeDistance` in front of
// `worldCamera` (the main camera when unset) and covers its view, so UI and world objects share world
// space; without any camera it acts as an overlay. The placement is refreshed at each canvas update.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

template <>
struct EnumNames<RenderMode> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "ScreenSpaceOverlay"}, {1, "ScreenSpaceCamera"}};
    }
};

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases: draw on their own with their sortingOrder
    Ref<Behaviour> worldCamera;    // an engine::Camera; the main camera when unset
    float planeDistance = 100;
    float scaleFactor = 1;  // set by a CanvasScaler when there is one
    float referencePixelsPerUnit = 100;

    static void Describe(Reflect<Canvas>& r);

    RectTransform* rectTransform() const;
    /// No canvas above this one.
    bool isRootCanvas() const;
    /// Drawn on its own: a root canvas, or a nested one with overrideSorting.
    bool isSortingCanvas() const { return isRootCanvas() || overrideSorting; }
    Canvas* rootCanvas() const;
    /// The sorting canvas this one draws with (itself when it sorts on its own).
    const Canvas* sortingCanvas() const;

    /// World point to screen pixels (origin bottom left).
    Vector2 WorldToScreen(Vector3 world) const;
    /// Screen pixels to a world point on the canvas plane.
    Vector3 ScreenToWorld(Vector2 screen) const;

    /// Sizes and places root canvases, applies scalers, rect fields and layout now (normally done once per
    /// frame before drawing).
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Places a root canvas against the screen (or its camera). Called by the canvas update.
    void ApplyPlacement();
};

}  // namespace engine
