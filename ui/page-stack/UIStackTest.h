#pragma once
// UIStackTest: the demonstration page stack. Its GUI buttons, one per line, drive every operation:
//   "主界面"            Cover([TopPanel, MainBoard]) with ["this is args", 12, 45.0, this stack]
//   "叠加对话框并传参"  ActivePanelDialog::Show(123, "args", the stack's object)
//   "覆盖新界面"        Cover([TopPanel, OtherBoard]) with no arguments
//   "回到上一层界面"    Back(true)
//   "回到主界面"        BackTo(MainBoardGroup, true)

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Reflect.h"
#include "ui/page-stack/UIStack.h"

namespace TesselUI {

class UIStackTest : public UIStack {
public:
    std::shared_ptr<engine::Template> TopPanel;
    std::shared_ptr<engine::Template> MainBoard;
    std::shared_ptr<engine::Template> Black;
    std::shared_ptr<engine::Template> Dialog;
    std::shared_ptr<engine::Template> OtherBoard;
    /// The group the first button opened last.
    std::shared_ptr<UIGroup> MainBoardGroup;

    struct DemoButton {
        const char* text;
        void (UIStackTest::*action)();
    };
    /// The buttons in their column order.
    static const std::vector<DemoButton>& Buttons();

    void OpenMainBoard();
    void OverlayDialog();
    void CoverOtherBoard();
    void BackOne();
    void BackToMainBoard();

    void OnGUI() override;

    static void Describe(engine::Reflect<UIStackTest>& r);
};

}  // namespace TesselUI
