#include "engine/anim/AnimTypes.h"

#include <string>

#include "engine/anim/Animator.h"
// The loader registry comes with the asset database; until a tree has it, controllers load through FromJson.
#if __has_include("engine/assets/AssetLoaders.h")
#include "engine/assets/AssetLoaders.h"
#define TESSEL_HAS_ASSET_LOADERS 1
#endif

namespace engine {

void RegisterAnimTypes() {
    TypeRegistry::Register<Animator>("Animator");
#ifdef TESSEL_HAS_ASSET_LOADERS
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
#endif
}

}  // namespace engine
