/*
 * A press swaps the sprite and Restore swaps it back after a wait; _isPress is raised before the
 * coroutine starts and lowered at its end, so further presses in between return early.
 */
#include "board/ItemClick.h"

void ItemClick::Awake() {
    if (engine::SpriteRenderer* renderer = image.Get()) renderer->sprite = original;
}

void ItemClick::OnPointerDown() {
    engine::SpriteRenderer* renderer = image.Get();
    if (!renderer || _isPress) return;
    // A renderer showing some third sprite ignores the press, so Restore cannot replace that
    // picture with `original`.
    if (renderer->sprite != original && renderer->sprite != press) return;
    _isPress = true;
    renderer->sprite = press;
    StartCoroutine(Restore(), "Restore");
}

engine::Coroutine ItemClick::Restore() {
    co_await engine::WaitForSeconds(0.7f);
    if (engine::SpriteRenderer* renderer = image.Get()) renderer->sprite = original;
    _isPress = false;
}

void ItemClick::Describe(engine::Reflect<ItemClick>& r) {
    r.Base<engine::Behaviour>();
    r.Field("image", &ItemClick::image)
        .Field("press", &ItemClick::press)
        .Field("original", &ItemClick::original);
    r.Method("OnPointerDown", &ItemClick::OnPointerDown);
}
