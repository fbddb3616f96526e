/*
 * A table pairs each button text with a member function, and OnGUI draws the table and calls the
 * function of a pressed button. The actions share `MainBoardGroup`: the first stores it and the
 * last goes back to it.
 */
#include "ui/page-stack/UIStackTest.h"

#include "engine/ui/GUI.h"
#include "ui/page-stack/ActivePanelDialog.h"

namespace TesselUI {

const std::vector<UIStackTest::DemoButton>& UIStackTest::Buttons() {
    static const std::vector<DemoButton> buttons = {
        {"主界面", &UIStackTest::OpenMainBoard},       {"叠加对话框并传参", &UIStackTest::OverlayDialog},
        {"覆盖新界面", &UIStackTest::CoverOtherBoard}, {"回到上一层界面", &UIStackTest::BackOne},
        {"回到主界面", &UIStackTest::BackToMainBoard},
    };
    return buttons;
}

void UIStackTest::OpenMainBoard() {
    // Null when a template is missing; BackToMainBoard would then close every page.
    MainBoardGroup = Cover({TopPanel, MainBoard}, MakeArgs("this is args", 12, 45.0f, this));
}

void UIStackTest::OverlayDialog() {
    ActivePanelDialog::Show(123, "args", gameObject());
}

void UIStackTest::CoverOtherBoard() {
    Cover({TopPanel, OtherBoard}, UIArgs{});
}

void UIStackTest::BackOne() {
    // True destroys the instances, so the next opening builds new ones.
    Back(true);
}

void UIStackTest::BackToMainBoard() {
    BackTo(MainBoardGroup, true);
}

void UIStackTest::OnGUI() {
    // The action runs between buttons, so later ones are drawn after the stack has changed.
    for (const auto& button : Buttons())
        if (engine::GUILayout::Button(button.text)) (this->*button.action)();
}

void UIStackTest::Describe(engine::Reflect<UIStackTest>& r) {
    r.Base<UIStack>();
    r.Field("TopPanel", &UIStackTest::TopPanel)
        .Field("MainBoard", &UIStackTest::MainBoard)
        .Field("Black", &UIStackTest::Black)
        .Field("Dialog", &UIStackTest::Dialog)
        .Field("OtherBoard", &UIStackTest::OtherBoard);
}

}  // namespace TesselUI
