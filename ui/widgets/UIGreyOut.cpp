/*
 * Switches graphics between one shared grey material and another, with pointer identity as the
 * only record of being grey.
 */
#include "ui/widgets/UIGreyOut.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace TesselUI {

using namespace engine;

void UIGreyOut::Init() {
    std::shared_ptr<Shader> shader = Shader::Find("UI/Default-Grey");
    if (!shader) {
        Debug::LogError("没有找到UI/Default-Grey，你是否移除了它?");
        shader = Shader::Builtin(Shader::Look::Grey);
    }
    auto material = std::make_shared<Material>(shader);
    material->name = "UI_Default_Grey_Mat";
    material->dontSaveOrUnload = true;
    UI_Default_Grey_Mat = std::move(material);
}

void UIGreyOut::RegisterInit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Application::AddAfterFirstSceneLoad([] {
        // A material made earlier by SetGreyMaterail is kept; replacing it would make IsGrey false
        // for graphics already greyed with it.
        if (!UI_Default_Grey_Mat) Init();
    });
}

void UIGreyOut::SetGreyMaterail(Graphic* graphic, bool grey, std::shared_ptr<Material> originMaterial) {
    if (!graphic) return;
    // A graphic greyed before the first scene finished loading still needs the one shared material.
    if (grey && !UI_Default_Grey_Mat) Init();
    graphic->material = grey ? UI_Default_Grey_Mat : std::move(originMaterial);
}

// Enabling passes a null material, so images return to the default one; an image with a custom
// material needs SetGreyMaterail with that material instead.
void UIGreyOut::SetBtnDisableGrey(Button* button, bool enable) {
    if (!button) return;
    button->interactable = enable;
    for (Image* image : button->gameObject()->GetComponentsInChildren<Image>(false))
        SetGreyMaterail(image, !enable, nullptr);
}

bool UIGreyOut::IsGrey(const Graphic* graphic) {
    // The check on the shared material matters before Init: otherwise a graphic with a null
    // material would equal the null pointer and count as grey.
    return graphic && UI_Default_Grey_Mat && graphic->material == UI_Default_Grey_Mat;
}

}  // namespace TesselUI
