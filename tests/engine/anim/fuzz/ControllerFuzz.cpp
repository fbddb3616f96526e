// Animator controllers come from files that a downloaded patch may replace: any bytes must give a
// controller or an error, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/anim/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto controller = engine::AnimatorController::FromJson(text, error);
    if (controller) {
        // A controller that loaded is whole: every transition names a state.
        for (auto& state : controller->states)
            for (auto& t : state.transitions)
                if (t.toState < 0 || t.toState >= static_cast<int>(controller->states.size()))
                    __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
