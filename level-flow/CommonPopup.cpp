#include "level-flow/CommonPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game-data/progress/GameData.h"
#include "level-flow/Popup.h"

void CommonPopup::Show(const std::string& text, std::function<void()> onDone) {
    _text = text;
    _onDone = std::move(onDone);
    GameData* data = GameData::Ins();
    IPopupOpener* opener = data ? data->commonPopup.Get() : nullptr;
    if (!opener) {
        engine::Debug::LogError("CommonPopup: no message popup opener on GameData");
        return;
    }
    opener->OpenPopup(true, true);
}

void CommonPopup::Start() {
    if (engine::Text* label = text.Get()) label->text = _text;
}

void CommonPopup::OkClick() {
    // The popup stays on screen for its closing animation: a second tap must not run the callback again.
    if (done_) return;
    done_ = true;
    if (_onDone) {
        // A copy: the callback may open another message popup and replace the stored one.
        std::function<void()> onDone = _onDone;
        onDone();
    }
    if (auto* popup = GetComponent<Popup>()) popup->Close();
}

void CommonPopup::Describe(engine::Reflect<CommonPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("text", &CommonPopup::text);
    r.Method("OkClick", &CommonPopup::OkClick);
}
