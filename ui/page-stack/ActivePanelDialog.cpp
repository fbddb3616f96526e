/*
 * Opens a demonstration dialog on the scene's page stack and logs what reaches it. Show packs its
 * three values into an open argument list; the stack's item calls OnUIShow and then OnUIShowArgs,
 * which gets the values back as typed parameters. That second call depends on the receiver being
 * declared in Describe.
 */
#include "ui/page-stack/ActivePanelDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "ui/page-stack/UIShowArgs.h"
#include "ui/page-stack/UIStackTest.h"

namespace TesselUI {

void ActivePanelDialog::Show(int number, const std::string& text, engine::Object* object) {
    UIStackTest* stack = engine::GameObject::FindObjectOfType<UIStackTest>();
    if (!stack) {
        engine::Debug::LogError("ActivePanelDialog.Show: no UIStackTest in the scene");
        return;
    }
    // Order matters: the first template is drawn behind, so the backdrop lies under the dialog.
    stack->Overlay({stack->Black, stack->Dialog}, MakeArgs(number, text, object));
}

void ActivePanelDialog::Awake() {
    // The first text below the root (the root's own text does not count).
    for (auto* label : gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        if (label->gameObject() == gameObject()) continue;
        label->SetText("id:" + std::to_string(engine::Random::Look().Range(0, 100)));
        break;
    }
}

void ActivePanelDialog::OnUIShowArgs(int number, std::string text, std::any object) {
    // ArgText adds no separators: 123, "args" and an object named Root end the line as
    // 123argsRoot.
    engine::Debug::LogWarning(" 活动对话框显示了 参数是 " + ArgText(number) + ArgText(text) +
                              ArgText(object));
}

void ActivePanelDialog::OnUIPause(bool cover) {
    UIBehaviour::OnUIPause(cover);
    engine::Debug::LogWarning(cover ? "活动界面被覆盖了" : "活动界面被叠加了");
}

void ActivePanelDialog::Describe(engine::Reflect<ActivePanelDialog>& r) {
    r.Base<UIBehaviour>();
    UIShowArgs::Declare(r, &ActivePanelDialog::OnUIShowArgs);
}

}  // namespace TesselUI
