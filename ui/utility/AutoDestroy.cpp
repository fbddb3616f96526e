/*
 * Start hands the wait to a coroutine, so the object lives on normally until the chosen clock has
 * run out.
 */
#include "ui/utility/AutoDestroy.h"

#include "engine/core/GameObject.h"

namespace BrindleUtility {

using namespace engine;

void AutoDestroy::Start() {
    StartCoroutine(DestroyLater());
}

Coroutine AutoDestroy::DestroyLater() {
    if (ignoreTimeScale)
        co_await WaitForSecondsRealtime(delay);
    else
        co_await WaitForSeconds(delay);
    engine::Destroy(gameObject());
}

}  // namespace BrindleUtility
