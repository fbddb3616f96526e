/*
 * Applies both settings once in Awake; with neverSleep off the screen setting is left untouched,
 * not reset.
 */
#include "ui/utility/CommonPlayerSetting.h"

#include "engine/core/Application.h"

namespace BrindleUtility {

void CommonPlayerSetting::Awake() {
    engine::Application::SetTargetFrameRate(targetFrameRate);
    if (neverSleep) engine::Application::SetScreenKeptAwake(true);
}

}  // namespace BrindleUtility
