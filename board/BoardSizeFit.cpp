/*
 * Sets the camera's orthographic size once, in Awake, from the ratio of screen height to width.
 */
#include "board/BoardSizeFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

void BoardSizeFit::Awake() {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) camera = GetComponent<engine::Camera>();
    // The width is tested before the division below, so a zero width leaves the size as it was.
    if (!camera || engine::Screen::width() <= 0) return;
    camera->orthographicSize = engine::Screen::height() / engine::Screen::width() < 2 ? 8.0f : 10.0f;
}
