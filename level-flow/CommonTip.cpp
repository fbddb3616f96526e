/*
 * Shows a short message by reusing one toast object. Show builds the object from its template when
 * none is live, places it under the canvas and hands the text to OnShow, which starts the fade.
 * The running sequence is kept in `se`, so that a new message can stop the previous one first.
 */
#include "level-flow/CommonTip.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/resources/UResources.h"

void CommonTip::Show(const std::string& text) {
    if (!Ins()) {
        auto prefab = UResources::Load<engine::Template>(kTemplatePath);
        if (!prefab) {
            engine::Debug::LogError(std::string("CommonTip: template \"") + kTemplatePath + "\" not found");
            return;
        }
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        if (!canvas) engine::Debug::LogError("CommonTip: no object named \"Canvas\"");
        engine::GameObject* instance = engine::Instantiate(prefab);
        if (!instance) return;
        // Without a canvas the toast goes to the scene root. False makes it take its place from
        // the new parent.
        instance->transform()->SetParent(canvas ? canvas->transform() : nullptr, false);
        instance->transform()->SetLocalScale({1, 1, 1});
        instance->transform()->SetLocalPosition({0, 0, 0});
        // Asks again because creating the object should have registered the singleton; without the
        // component there is nothing to call.
        if (!Ins()) {
            engine::Debug::LogError(std::string("CommonTip: \"") + kTemplatePath +
                                    "\" has no CommonTip at its root");
            return;
        }
    }
    Ins()->OnShow(text);
}

void CommonTip::OnShow(const std::string& text) {
    // Last among its siblings, the toast is drawn over the rest of the canvas.
    transform()->SetAsLastSibling();
    gameObject()->SetActive(true);
    if (engine::Text* label = Content.Get()) label->text = text;
    engine::CanvasGroup* group = CanvasGroup.Get();
    if (group) group->alpha = 0;

    // The earlier showing ends here: its hide step must not run into this one.
    if (se.IsActive()) se.Kill(false);
    if (!group) return;

    // The callback runs later, so it holds a reference it can test instead of a raw pointer to an
    // object that may be gone.
    engine::Ref<engine::GameObject> self(gameObject());
    se = engine::Tweens::Sequence();
    se.Append(engine::Tweens::Fade(group, 1, kFadeIn))
        .AppendInterval(kHold)
        .Append(engine::Tweens::Fade(group, 0, kFadeOut))
        .AppendCallback([self] {
            if (engine::GameObject* toast = self.Get()) toast->SetActive(false);
        });
}

void CommonTip::Describe(engine::Reflect<CommonTip>& r) {
    r.Base<engine::Behaviour>();
    r.Field("CanvasGroup", &CommonTip::CanvasGroup).Field("Content", &CommonTip::Content);
}
