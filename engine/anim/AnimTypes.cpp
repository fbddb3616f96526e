#include "engine/anim/AnimTypes.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetLoaders.h"

namespace engine {

void RegisterAnimTypes() {
    TypeRegistry::Register<Animator>("Animator");
    // Controllers are files of the resources and bundles ("UI/Popup.controller.json"), so templates can
    // name them by path; a bad file gets one error line and loads as nothing.
    AssetLoaders::Register<AnimatorController>(
        ".controller.json", "AnimatorController", [](const AssetSource& source) -> std::shared_ptr<Asset> {
            std::string text =
                source.bytes ? std::string(source.bytes->begin(), source.bytes->end()) : std::string();
            std::string error;
            std::shared_ptr<AnimatorController> controller = AnimatorController::FromJson(text, error);
            if (!controller) {
                source.Error(error);
                return nullptr;
            }
            return controller;
        });
}

}  // namespace engine
