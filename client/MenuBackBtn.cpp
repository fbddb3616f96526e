/*
 * Routes a click and a released Escape key through the same Back(), which passes this button's
 * `destroy` flag to the boot menu's stack and does nothing while no menu is registered.
 */
#include "client/MenuBackBtn.h"

#include "client/ModMenu.h"
#include "engine/input/Input.h"

namespace GameClient {

void MenuBackBtn::OnPointerClick(engine::PointerEventData&) {
    Back();
}

void MenuBackBtn::Update() {
    if (!dontRespondToEscapeKey && engine::Input::GetKeyUp(engine::KeyCode::Escape)) Back();
}

void MenuBackBtn::Back() {
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(destroy);
}

void MenuBackBtn::Describe(engine::Reflect<MenuBackBtn>& r) {
    r.Base<engine::Behaviour>();
    r.Field("destroy", &MenuBackBtn::destroy)
        .Field("dontRespondToEscapeKey", &MenuBackBtn::dontRespondToEscapeKey);
}

}  // namespace GameClient
