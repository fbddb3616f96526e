#pragma once
// CommonTip: the toast. CommonTip::Show(text) shows a one-line message under the scene's "Canvas": it
// fades in over 0.2 s, holds 1.2 s and fades out over 0.6 s (2.0 s in all, game time, the tween engine's
// default ease), then hides. One instance per scene, made from "Prefabs/CommonTip" on first use, hidden
// (not destroyed) after each showing, reused by the next, and destroyed with the scene. A toast shown while
// another is showing replaces its text and starts again from alpha 0.

#include <string>

#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/Singleton.h"

class CommonTip : public Singleton<CommonTip> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CommonTip";
    static constexpr float kFadeIn = 0.2f, kHold = 1.2f, kFadeOut = 0.6f;

    /// The group whose alpha is faded.
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    /// The message label.
    engine::Ref<engine::Text> Content;
    /// The sequence that is running, if any.
    engine::TweenSequence se;

    /// Shows `text`, already localised (as a rule LocalizedUtil::t(key)).
    static void Show(const std::string& text);
    /// Runs the showing on this instance.
    void OnShow(const std::string& text);

    static void Describe(engine::Reflect<CommonTip>& r);
};
