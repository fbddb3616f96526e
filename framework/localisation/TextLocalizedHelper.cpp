/*
 * Fills the Text component on the same object with the localised form of Key, when the object
 * wakes or whenever setText is called.
 */
#include "framework/localisation/TextLocalizedHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/localisation/LocalizedUtil.h"

namespace Tessel::Localization {

void TextLocalizedHelper::Describe(engine::Reflect<TextLocalizedHelper>& r) {
    r.Base<engine::Behaviour>();
    r.Field("Key", &TextLocalizedHelper::Key).Field("Platform", &TextLocalizedHelper::Platform);
    r.Method("setText", &TextLocalizedHelper::setText);
}

void TextLocalizedHelper::Awake() {
    if (Platform == LocalTextPlatform::All || Platform == LocalTextPlatform::Android) setText();
}

void TextLocalizedHelper::setText() {
    // The component is looked up afresh on each call, so a Text added after Awake is found by a
    // later call.
    auto* label = GetComponent<engine::Text>();
    if (!label) {
        engine::Debug::LogError("没有找到Text组件");
        return;
    }
    label->text = LocalizedUtil::ToLocalized(Key);
}

}  // namespace Tessel::Localization
