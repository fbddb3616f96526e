/*
 * Shows or hides a loading line depending on whether a text is present.
 */
#include "client/services/LoadingItem.h"

#include "engine/core/GameObject.h"

namespace GameClient {

void LoadingItem::SetText(const std::optional<std::string>& text) {
    if (!text) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // Without a label the object is still shown, just with no text written.
    if (engine::Text* label = Text.Get()) label->SetText(*text);
}

void LoadingItem::Describe(engine::Reflect<LoadingItem>& r) {
    r.Base<engine::Behaviour>();
    r.Field("Text", &LoadingItem::Text);
}

}  // namespace GameClient
